// Helpers for the report engine's tests: the printed texts of built pages in
// order, page by page, for comparing walks without positions.
#pragma once

#include <QStringList>
#include <ostream>
#include <vector>

#include "report/page_model.h"

namespace reporttest {

// "page 1", then each text item of the page, then "page 2" ...
inline QStringList printedTexts(const report::PageSet& pages) {
    QStringList out;
    for (int page = 0; page < pages.pageCount(); ++page) {
        out << QStringLiteral("page %1").arg(page + 1);
        for (const report::PageItem& item : pages.items(page)) {
            if (const auto* t = std::get_if<report::TextItem>(&item))
                out << t->text;
        }
    }
    return out;
}

// The text items of a page (0-based), in drawing order.
inline std::vector<report::TextItem> texts(const report::PageSet& pages, int page = 0) {
    std::vector<report::TextItem> out;
    for (const report::PageItem& item : pages.items(page)) {
        if (const auto* t = std::get_if<report::TextItem>(&item))
            out.push_back(*t);
    }
    return out;
}

// The top of the first text item that reads text on the page (0-based), -1
// if none.
inline double topOf(const report::PageSet& pages, int page, const QString& text) {
    for (const report::PageItem& item : pages.items(page)) {
        if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text) {
            return t->pos.y();
        }
    }
    return -1;
}

}  // namespace reporttest

// Lets GoogleTest print texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
