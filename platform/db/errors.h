// The platform's error classes. Every failure of the table, query, window and
// report layers is raised as one of these; the message is the text the user
// reads in the application's standard error box.
#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Root of every error the platform raises.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

// A failure of a table, a query or a table file.
class EDatabaseError : public Exception {
  public:
    using Exception::Exception;
};

// A post refused because another row holds the same key.
class EKeyViolation : public EDatabaseError {
  public:
    using EDatabaseError::EDatabaseError;
};

// A text that cannot be read as a number, date or flag.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace db
