#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/io/assets.h"

namespace crayons {

/// The app's sound player, on the persistent object tagged "audio". Screens reach it through AudioManagerScript,
/// which documents its operations and applies the effect switch. An empty clip sounds nothing.
class ItselfAudio final : public Component {
public:
    ItselfAudio();

    AudioClipPtr cameraC, win, buttonPress, scaleTo, tiny, role1Smile, role2Smile;

    /// Plays a clip on a source of its own after `delay`, and drops the source `linger` seconds after its end.
    Ref<AudioSource> playOneShot(const AudioClipPtr& clip, float delay = 0, float linger = 0);
    void playPenSmile();
    void playSelectColorPen();

    void playBG(bool isPlay);
    void playCanvas();
    void stopCanvas();

    void playPaint(bool isPlay, bool isEraser);
    void resumePaint();
    void pausePaint();

    void playEffectCommon(int i);
    void stopEffectCommon(int i);

    void playEffectCommonInGaming(int i);
    void playCanvasWinInGaming(int i);
    void playInGaming(bool isStart);
    void stopHaha();

    void setEffectCommon(const Assets& bank);
    void setEffectCanvas(const std::vector<AudioClipPtr>& clips);

    void load(const Fields& fields) override;

private:
    void awake() override;
    void playVoice(const AudioClipPtr& clip);
    void waitToLaugh(float after);
    void laugh();

    Ref<AudioSource> m_AudioBG_, m_AudioPaint_, GamingSource_, bgCanvas_;
    AudioClipPtr paint_, eraser_;
    std::array<AudioClipPtr, 3> penSmiles_, pens_;
    /// These lists are numbered from 1. `haha` are the idle laughs.
    std::vector<AudioClipPtr> effects_, canvasButton_, haha_, bg_;
    std::map<std::string, AudioClipPtr> effectDictionary_;
    /// The numbered effects that are sounding. An entry empties when its source is dropped.
    std::map<int, Ref<AudioSource>> effectCommonDIC_;
    bool isPlayEffect2_ = false;
    int pauseCount_ = 0;
};

}  // namespace crayons
