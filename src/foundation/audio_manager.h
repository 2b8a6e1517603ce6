#pragma once

#include <string>
#include <vector>

#include "engine/io/assets.h"
#include "engine/scene/node.h"

namespace crayons {

class ItselfAudio;

/// The numbered effects that welcome the child to the main menu and to the picture gallery.
inline constexpr int kMenuGreeting = 1;
inline constexpr int kGalleryGreeting = 2;

/// All sound of the app. Effects sound only while Exchange::effectSound is on; stopping one always works.
/// The music is switched by its callers.
class AudioManagerScript {
public:
    static AudioManagerScript& getInstance();

    AudioManagerScript();

    /// Starts the music unless it is playing, or stops it.
    void playBG(bool isPlay);
    /// A quiet background loop.
    void playCanvas();
    void stopCanvas();
    /// Silences everything, on iPhone only.
    void muteall(bool isMute);

    /// The click. `linger` only keeps its source for that many seconds more.
    void playButton(float linger = 0);
    void playWin();
    /// The stamp and the bucket.
    void playTiny();
    /// The zoom.
    void playScaleTo();
    void playCamera();
    /// The giggle of a crayon that is picked.
    void playPenSmile();
    void playRoleSmile(int i);
    void playSelectColorPen();

    /// The loop that sounds while a stroke lasts. Call resumePaint() in each frame in which the finger moved and
    /// pausePaint() in each in which it did not.
    void playPaint(bool isPlay, bool isEraser);
    void resumePaint();
    void pausePaint();

    /// Numbered effects, each sounding at most once at a time.
    void playEffectCommon(int i);
    void stopEffectCommon(int i);

    /// Voices on the painting screens' own channel, which laughs by itself after ten quiet seconds.
    void playEffectCommonInGaming(int i);
    void playCanvasWinInGaming(int i);
    /// Starts or stops the idle laughs.
    void playInGaming(bool isStart);
    void stopHaha();

    /// Takes the numbered effects and the laughs from the common sound bank.
    void setEffectCommon(const Assets& bank);
    /// Replaces the picture's voices.
    void setEffectCanvas(const std::vector<AudioClipPtr>& clips);

private:
    Ref<ItselfAudio> player_;
};

inline AudioManagerScript& audio() { return AudioManagerScript::getInstance(); }

}  // namespace crayons
