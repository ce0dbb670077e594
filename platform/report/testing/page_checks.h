// Test help for laid-out pages: the texts that stand on one line with too
// little room between them, measured with the report engine's one text
// measurement. Such texts run together on paper, and a PDF reader takes
// them for one word. Header only.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "report/fonts.h"
#include "report/page_model.h"

namespace reporttest {

// Every pair of texts of a page whose glyphs share a line and lie less than
// minGap millimetres apart (or overlap), as
// "page 2: \"Ronggeng Dukuh P\" | \"3\"", the left one first.
inline QStringList crowdedTexts(const report::PageSet& pages, double minGap = 0.5) {
    struct Placed {
        QString text;
        double left, right, top, bottom;
    };
    QStringList found;
    for (int page = 0; page < pages.pageCount(); ++page) {
        std::vector<Placed> texts;
        pages.visit(
            page, [](const report::RectItem&) {}, [](const report::LineItem&) {},
            [&](const report::TextDraw& t) {
                const double height = report::measureOf(t.style.font).inkHeight();
                texts.push_back({t.text.toString(), t.pos.x(), t.pos.x() + t.boxWidth, t.pos.y(),
                                 t.pos.y() + height});
            });
        std::sort(texts.begin(), texts.end(),
                  [](const Placed& a, const Placed& b) { return a.left < b.left; });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Placed& a = texts[i];
                const Placed& b = texts[j];
                const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                const double lower = std::min(a.bottom - a.top, b.bottom - b.top);
                if (shared <= lower / 2 || b.left - a.right >= minGap)
                    continue;
                found
                    << QStringLiteral("page %1: \"%2\" | \"%3\"").arg(page + 1).arg(a.text, b.text);
            }
        }
    }
    return found;
}

}  // namespace reporttest
