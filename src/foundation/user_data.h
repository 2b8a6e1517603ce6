#pragma once

namespace crayons {

/// Loads the host's saved sound switches into Exchange when it is first asked for.
class UserData {
public:
    static UserData& getInstance();

    UserData();

    int EffectSound() const;
    void setEffectSound(int value);
    int MusicSound() const;
    void setMusicSound(int value);
};

}  // namespace crayons
