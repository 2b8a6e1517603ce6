# What a publisher may want to change. The app sees these through src/foundation/build_settings.h.in.
set(CRAYONS_SOUND_KEY "waxy-tip" CACHE STRING "The repeating key of the scrambled sound banks")
set(CRAYONS_INIT_TOKEN "crayons1" CACHE STRING "The 8-character text that the host expects with Init")
set(CRAYONS_FALLBACK_ICON "https://crayons.invalid/icon.png" CACHE STRING "The answer to getIconSrc without a host")
set(CRAYONS_FALLBACK_URL "https://crayons.invalid/" CACHE STRING "The address in other answers without a host")
