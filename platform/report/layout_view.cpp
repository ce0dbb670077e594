// The layout as the report control shows it on its window: the bands stacked
// in the order they print, each outlined, with the printables' design texts
// (captions, field names, expression texts, "(Date)", memo lines).
#include <algorithm>

#include "band_layout.h"
#include "qrbands.h"
#include "qrprintables.h"
#include "quickrep.h"

namespace report {

namespace {

const QColor kOutline(0x80, 0x80, 0x80);

// Bands in the order the walk prints them; bands that print through no group
// or sub-detail come last.
std::vector<const TQRCustomBand*> printOrder(const std::vector<TQRCustomBand*>& bands) {
    std::vector<const TQRCustomBand*> order;
    auto add = [&](const TQRCustomBand* band) {
        if (band && std::find(order.begin(), order.end(), band) == order.end()) {
            order.push_back(band);
        }
    };
    auto addKind = [&](TQRBandType type) {
        for (const TQRCustomBand* b : bands) {
            if (b->BandType() == type)
                add(b);
        }
    };
    std::vector<const TQRGroup*> groups;
    for (const TQRCustomBand* b : bands) {
        if (auto g = dynamic_cast<const TQRGroup*>(b))
            groups.push_back(g);
    }
    addKind(rbTitle);
    addKind(rbColumnHeader);
    for (const TQRGroup* g : groups)
        add(g);
    addKind(rbDetail);
    for (const TQRCustomBand* b : bands) {
        if (auto s = dynamic_cast<const TQRSubDetail*>(b)) {
            add(s->HeaderBand());
            add(s);
            add(s->FooterBand());
        }
    }
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        add((*g)->FooterBand());
    addKind(rbSummary);
    for (const TQRCustomBand* b : bands)
        add(b);
    return order;
}

}  // namespace

PageSet TQuickRep::layoutPages() const {
    PageSet set;
    set.paper = QSizeF(page_.Width(), page_.Length());
    set.addPage();
    BandPlacer placer(set, page_);
    double top = page_.TopMargin;
    const double left = page_.LeftMargin;
    const double right = left + page_.BandWidth();
    for (const TQRCustomBand* band : printOrder(bands_)) {
        placer.place(*band, top,
                     [](const TQRPrintable& p, QStringList& lines) { lines = p.designLines(); });
        const double bottom = top + band->Height();
        auto line = [&](QPointF a, QPointF b) { set.addLine(LineItem{a, b, kOutline, 1}); };
        line({left, top}, {right, top});
        line({left, bottom}, {right, bottom});
        line({left, top}, {left, bottom});
        line({right, top}, {right, bottom});
        top = bottom;
    }
    return set;
}

}  // namespace report
