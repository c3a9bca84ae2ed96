#include "analysis/KeyPositions.h"
