#include "ziVuruv/numeric/kvNewtonPolynomial.h"
