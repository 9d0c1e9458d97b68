// Includes nothing of the program: no fault.
#include <cstdint>
