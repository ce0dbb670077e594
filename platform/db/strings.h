// A list of text lines with the operations the programs use on statement texts
// and memo lines: Clear, Add, Text, Count. Header-only.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

class TStringList {
  public:
    TStringList() = default;
    TStringList(std::initializer_list<QString> lines) : lines_(lines) {}

    void Clear() { lines_.clear(); }
    void Add(const QString& line) { lines_.append(line); }
    int Count() const { return int(lines_.size()); }
    const QString& operator[](int i) const { return lines_[i]; }
    // The lines joined, each followed by a line break.
    QString Text() const {
        QString text;
        for (const QString& line : lines_)
            text += line + QLatin1Char('\n');
        return text;
    }
    // Replaces the lines with the lines of the text.
    void SetText(const QString& text) {
        lines_ = text.split(QLatin1Char('\n'));
        if (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
    }
    const QStringList& lines() const { return lines_; }

  private:
    QStringList lines_;
};

}  // namespace db
