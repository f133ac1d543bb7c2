#include "ziVuruv/plane/polygon2dConvexHull.h"
