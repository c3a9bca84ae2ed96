#include "glyph/RegionFill.h"
