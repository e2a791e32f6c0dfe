// A computation on a sounding that cannot go on: a division by zero from a bad
// calibration or sampling interval, or a result that is not a finite number. The
// readers catch it like any other failure and report the file as not opened, so no
// infinite or undefined value ever reaches a sample.
#pragma once

#include <stdexcept>

class EModelError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};
