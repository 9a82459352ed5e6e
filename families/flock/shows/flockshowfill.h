#pragma once
// The made-up show data the flock programs' commission records keep alike
// (flockrecords.h, `FlockRecords::fillShowData`): an empty score 5, a young
// female's weight from her weaning or birth weight, a grown female's of one or
// two years, and the weights kept by breed group (the breed's first letter:
// W/V, I/R, C/Č, S), category (1 grown female, 2 young, 3 grown male) and age.
// No yield is made up: a program that makes one up adds its bounds.

#include "flockrecords.h"

namespace flock::shows {

ShowDataFill flockShowDataFill();

} // namespace flock::shows
