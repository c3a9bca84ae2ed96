#include "finder/FinderSearch.h"
