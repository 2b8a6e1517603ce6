#pragma once

#include <array>
#include <string>

namespace crayons {

/// The build variant: which of the host's services the screens offer.
enum class VERSION { V550_ORIGIN, V550_AD, V560 };
/// The build clone: which menu the app has, and whether it is made for girls or boys alone.
enum class CLONE { ORIGIN, HP1, G1, G2, G3 };

inline constexpr int kPictureCount = 24;
/// A picture's name is this and its number.
inline const std::string kPicturePrefix = "Canvas";

/// Process-wide state. None of it is saved.
class Exchange {
public:
    Exchange() = delete;

    /// Gives every field its value at launch.
    static void reset();

    /// The prefix of the next-picture flags, which pictures below maxCanvasMap write.
    static constexpr auto MapName = "map1";
    static constexpr int maxCanvasMap = 22;

    /// The order in which the pictures are listed.
    static constexpr std::array<int, kPictureCount> boy{8, 12, 1,  19, 13, 22, 6, 18, 2,  11, 17, 3,
                                                        4, 7,  16, 9,  20, 15, 5, 10, 14, 21, 24, 23};
    static constexpr std::array<int, kPictureCount> girl{23, 24, 14, 21, 5,  15, 10, 20, 7,  4, 9, 17,
                                                         3,  16, 6,  22, 18, 11, 13, 1,  12, 8, 2, 19};

    /// The current picture: "Canvas" and its number.
    static inline std::string CanvasName;
    /// Free drawing: the picture ("0" is the blank canvas) and the part of the chosen line art.
    static inline std::string CanvasNum;
    static inline std::string CanvasItemNum;

    /// The music and effect switches: 1 is on, anything else off.
    static inline int bgSound;
    static inline int effectSound;

    /// The repeating key of the scrambled sound banks.
    static inline std::string all2ToB;
    static inline VERSION Version;
    static inline CLONE clone;

    /// The number in CanvasName.
    static int pictureNumber();

    /// `length` characters drawn from `custom` and the chosen classes, of which there must be at least one.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       const std::string& custom);
};

/// Loads the main menu of the build's clone.
void loadMenuScene();

}  // namespace crayons
