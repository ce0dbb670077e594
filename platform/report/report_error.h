// The report engine's error class. Layout faults found while pages are built
// (an expression that cannot be read, a value of the wrong kind) and faults of
// saved page files are raised as EReportError with the message the user reads.
#pragma once

#include "db/errors.h"

namespace report {

class EReportError : public db::Exception {
  public:
    using Exception::Exception;
};

}  // namespace report
