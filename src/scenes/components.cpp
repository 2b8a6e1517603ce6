/*
 * Registers the picture controllers, CanvasActions1 to CanvasActions24, so that each can be found
 * by a string equal to its class name. The registry is handed in by the caller, and nothing is
 * kept here between calls. The picture headers are included because the calls name the classes
 * themselves as template arguments.
 */
#include "scenes/components.h"

#include "scenes/pictures/big_wheel.h"
#include "scenes/pictures/birthday_party.h"
#include "scenes/pictures/busy_town.h"
#include "scenes/pictures/dinosaurs.h"
#include "scenes/pictures/farm.h"
#include "scenes/pictures/little_creatures.h"
#include "scenes/pictures/outer_space.h"
#include "scenes/pictures/pinwheel_garden.h"
#include "scenes/pictures/robot_workshop.h"
#include "scenes/pictures/seaside.h"
#include "scenes/pictures/snowy_day.h"
#include "scenes/pictures/still_pictures.h"
#include "scenes/pictures/toy_room.h"
#include "scenes/pictures/under_the_sea.h"

namespace crayons {

// The string is the key and the template argument is the class behind it, so the two must change
// together: a mismatch still compiles and ties the wrong controller to a picture. PictureWithHutt
// is left out because it is only a base. CanvasActions23 has its own entry although
// CanvasActions24 derives from it.
void addPictureComponents(Registry& registry) {
    registry.add<CanvasActions1>("CanvasActions1");
    registry.add<CanvasActions2>("CanvasActions2");
    registry.add<CanvasActions3>("CanvasActions3");
    registry.add<CanvasActions4>("CanvasActions4");
    registry.add<CanvasActions5>("CanvasActions5");
    registry.add<CanvasActions6>("CanvasActions6");
    registry.add<CanvasActions7>("CanvasActions7");
    registry.add<CanvasActions8>("CanvasActions8");
    registry.add<CanvasActions9>("CanvasActions9");
    registry.add<CanvasActions10>("CanvasActions10");
    registry.add<CanvasActions11>("CanvasActions11");
    registry.add<CanvasActions12>("CanvasActions12");
    registry.add<CanvasActions13>("CanvasActions13");
    registry.add<CanvasActions14>("CanvasActions14");
    registry.add<CanvasActions15>("CanvasActions15");
    registry.add<CanvasActions16>("CanvasActions16");
    registry.add<CanvasActions17>("CanvasActions17");
    registry.add<CanvasActions18>("CanvasActions18");
    registry.add<CanvasActions19>("CanvasActions19");
    registry.add<CanvasActions20>("CanvasActions20");
    registry.add<CanvasActions21>("CanvasActions21");
    registry.add<CanvasActions22>("CanvasActions22");
    registry.add<CanvasActions23>("CanvasActions23");
    registry.add<CanvasActions24>("CanvasActions24");
}

}  // namespace crayons
