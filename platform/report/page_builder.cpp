/*
 * Lays a report's bands out into pages by walking its data set row by row and placing each band
 * below the last in a PageSet through a BandPlacer. The Builder constructor collects the groups
 * and sub-details whose master is the report and the first plain detail band. It also parses every
 * TQRExpr with running sums, so an unparsable expression fails before build moves any cursor.
 * build then drives startPage, print and place. print decides page breaks, place lays a band out
 * and advances y_, and accumulate adds a row to the sums of the expressions that band drives.
 * ReportNames serves field values to every expression.
 */
#include "page_builder.h"

#include <algorithm>
#include <unordered_map>

#include "band_layout.h"
#include "db/sysutils.h"
#include "expression.h"
#include "qrbands.h"
#include "qrprintables.h"
#include "quickrep.h"
#include "report_error.h"

namespace report {

namespace {

// Tolerance so that a band whose bottom lands on the bottom margin, give or take rounding, still
// counts as fitting.
constexpr double kEpsilon = 1e-6;

// A field's value as expressions see it: an empty number counts as 0 and an
// empty text as "".
ExprValue fieldValue(const db::TField& field) {
    // Numbers always go through AsFloat as long double. Null dates and booleans become an empty
    // value. Strings and unknown types fall through to AsString.
    switch (field.DataType()) {
        case db::ftFloat:
        case db::ftInteger:
            return (long double)field.AsFloat();
        case db::ftDate:
            if (field.IsNull())
                return std::monostate();
            return field.Value().toDate();
        case db::ftBoolean:
            if (field.IsNull())
                return std::monostate();
            return field.AsBoolean();
        case db::ftString:
        case db::ftUnknown:
            break;
    }
    return field.AsString();
}

// True only for a data set that exists, is open and has at least one row; used for the report's
// data set, sub-details and DB texts alike.
bool hasRow(db::TDataSet* ds) {
    return ds && ds->Active() && !ds->IsEmpty();
}

// Looks names up among the open data sets of the report (its own and its
// sub-details'), in that order.
class ReportNames : public NameResolver {
  public:
    explicit ReportNames(std::vector<db::TDataSet*> dataSets) : dataSets_(std::move(dataSets)) {}

    // With an empty dataSet name the first open data set with such a field wins, the report's
    // before the sub-details'. A matching field on an empty data set gives no value rather than
    // trying the later sets.
    std::optional<ExprValue> value(const QString& dataSet, const QString& field) const override {
        for (db::TDataSet* ds : dataSets_) {
            if (!ds || !ds->Active())
                continue;
            if (!dataSet.isEmpty() && ds->Name().compare(dataSet, Qt::CaseInsensitive) != 0) {
                continue;
            }
            db::TField* f = ds->FindField(field);
            if (!f)
                continue;
            if (ds->IsEmpty())
                return std::nullopt;
            return fieldValue(*f);
        }
        return std::nullopt;
    }

  private:
    std::vector<db::TDataSet*> dataSets_;
};

// sums holds one running total per sum inside the expression (sumCount of them); accumulate adds
// to them and evaluate reads them.
struct ExprState {
    Expression expression;
    std::vector<long double> sums;
};

// last is the value the group was started with. open means its header has printed and its footer
// is still due.
struct GroupState {
    TQRGroup* band;
    Expression expression;
    ExprValue last;
    bool open = false;
};

class Builder {
  public:
    // Bands() order gives group nesting: index 0 is the outermost group, since closeGroups works
    // from the highest index down. firstDetail_ is the first rbDetail band that is neither a group
    // nor a sub-detail. Data sets are searched with the report's first, then the sub-details' in
    // band order. today_ is taken once, so every date field of one build shows the same date.
    Builder(TQuickRep& report, const std::function<bool(int)>& keepGoing)
        : report_(report), paper_(report.Page()), keepGoing_(keepGoing) {
        for (TQRCustomBand* band : report.Bands()) {
            if (auto* g = dynamic_cast<TQRGroup*>(band)) {
                if (g->Master() == &report)
                    groups_.push_back({g, parse(*g, g->Expression()), {}, false});
            } else if (auto* s = dynamic_cast<TQRSubDetail*>(band)) {
                if (s->Master() == &report)
                    subDetails_.push_back(s);
            } else if (band->BandType() == rbDetail && !firstDetail_) {
                firstDetail_ = band;
            }
            for (TQRPrintable* p : band->Printables()) {
                if (auto* e = dynamic_cast<TQRExpr*>(p)) {
                    ExprState state{parse(*e, e->Expression()), {}};
                    state.sums.assign(state.expression.sumCount(), 0);
                    exprs_.emplace(e, std::move(state));
                }
            }
        }
        std::vector<db::TDataSet*> dataSets{report.DataSet()};
        for (TQRSubDetail* s : subDetails_)
            dataSets.push_back(s->DataSet());
        names_ = std::make_unique<ReportNames>(dataSets);
        today_ = db::DateToStr(db::Date());
    }

    // Without rows and without PrintIfEmpty, the result has the paper size but no page. For each
    // row, group changes come before the detail block. closeGroups(0) prints all pending footers,
    // innermost first. The last page's frame is added here, because startPage only frames the page
    // it leaves.
    PageSet build() {
        db::TDataSet* ds = report_.DataSet();
        if (ds && ds->Active())
            ds->CheckBrowseMode();
        const bool rows = hasRow(ds);
        pages_.paper = QSizeF(paper_.Width(), paper_.Length());
        if (!rows && !report_.PrintIfEmpty())
            return pages_;

        startPage(true);
        if (rows) {
            for (ds->First(); !ds->Eof(); ds->Next()) {
                printGroupChanges();
                printDetailBlock(true);
            }
            closeGroups(0);
        } else {
            printDetailBlock(false);
        }
        printKind(rbSummary);
        addPageFrame();
        return std::move(pages_);
    }

  private:
    // Prefixes the owner's object name to the parse error, so the message says which band or
    // expression failed.
    static Expression parse(const QObject& owner, const QString& text) {
        try {
            return Expression::parse(text);
        } catch (const EReportError& e) {
            throw EReportError(owner.objectName() + QStringLiteral(": ") + e.Message());
        }
    }

    // Lowest y a band may reach: paper length less the bottom margin.
    double bottom() const { return paper_.Length() - paper_.BottomMargin; }

    // The frame is added before addPage because addLine always goes onto the last page. Title,
    // column headers and reprinted group headers go through place, not print, so they never break
    // a page or add to sums. bandsOnPage_ stays false after column headers and reprinted headers,
    // so the next band is placed even if it does not fit.
    void startPage(bool first) {
        if (!first)
            addPageFrame();
        if (keepGoing_ && !keepGoing_(pages_.pageCount()))
            throw BuildCancelled{};
        pages_.addPage();
        y_ = paper_.TopMargin;
        bandsOnPage_ = false;
        if (first) {
            for (TQRCustomBand* b : report_.Bands()) {
                if (b->BandType() == rbTitle) {
                    place(*b);
                    bandsOnPage_ = true;
                }
            }
        }
        for (TQRCustomBand* b : report_.Bands()) {
            if (b->BandType() == rbColumnHeader)
                place(*b);
        }
        if (!first) {
            for (const GroupState& g : groups_) {
                if (g.open && g.band->ReprintOnNewPage())
                    place(*g.band);
            }
        }
    }

    // Prints a band, first starting a new page when it does not fit on one
    // that holds more than the column header. A row of a master band adds to
    // the sums of the expressions it drives.
    void print(TQRCustomBand& band, bool row) {
        // With 287 as bottom, y_ 250 and a band of 40, 290 exceeds it and a new page starts. The
        // bandsOnPage_ test stops a band taller than the page from starting pages forever.
        if (y_ + band.Height() > bottom() + kEpsilon && bandsOnPage_)
            startPage(false);
        // Sums grow before the band is placed, so a row's own value is included in the totals that
        // band shows.
        if (row)
            accumulate(band);
        place(band);
        bandsOnPage_ = true;
    }

    // After the band is laid out, expressions marked ResetAfterPrint zero their sums, so later
    // totals start again from 0.
    void place(TQRCustomBand& band) {
        placer_.place(band, y_,
                      [this](const TQRPrintable& p, QStringList& lines) { textOf(p, lines); });
        for (TQRPrintable* p : band.Printables()) {
            if (auto* e = dynamic_cast<TQRExpr*>(p); e && e->ResetAfterPrint()) {
                auto& sums = exprs_.at(e).sums;
                std::fill(sums.begin(), sums.end(), 0.0L);
            }
        }
        y_ += band.Height();
    }

    void accumulate(TQRCustomBand& band) {
        for (auto& [expr, state] : exprs_) {
            // Expressions with no master of their own are driven by the first detail band.
            TQRCustomBand* master = expr->Master() ? expr->Master() : firstDetail_;
            if (master == &band)
                state.expression.accumulate(*names_, state.sums);
        }
    }

    // A memo replaces the lines outright. A DB text with no current row, no field name or an
    // unknown field adds no line, and so does an expression whose evaluation is incomplete.
    void textOf(const TQRPrintable& p, QStringList& lines) {
        if (auto* label = dynamic_cast<const TQRLabel*>(&p)) {
            lines.append(label->Caption());
        } else if (auto* memo = dynamic_cast<const TQRMemo*>(&p)) {
            lines = memo->Lines();
        } else if (dynamic_cast<const TQRSysData*>(&p)) {
            lines.append(today_);
        } else if (auto* text = dynamic_cast<const TQRDBText*>(&p)) {
            db::TDataSet* ds = text->DataSet();
            if (!hasRow(ds) || text->DataField().isEmpty())
                return;
            if (db::TField* field = ds->FindField(text->DataField()))
                lines.append(field->DisplayText());
        } else if (auto* expr = dynamic_cast<const TQRExpr*>(&p)) {
            const ExprState& state = exprs_.at(expr);
            Evaluation r = state.expression.evaluate(*names_, state.sums);
            if (r.complete)
                lines.append(exprValueText(r.value));
        }
    }

    // Prints every band of the given type in band order, each counted as a row.
    void printKind(TQRBandType type) {
        for (TQRCustomBand* b : report_.Bands()) {
            if (b->BandType() == type) {
                print(*b, true);
            }
        }
    }

    // Compares each group's value with the one it last printed; from the
    // first group that changed on, the groups end (innermost footer first)
    // and start again.
    void printGroupChanges() {
        // changed equal to the group count means no change. With groups A and B: if only B
        // changed, B's footer and header print. If A changed, B's then A's footers print, then A's
        // and B's headers. Each group value is evaluated with fresh zero sums.
        size_t changed = groups_.size();
        std::vector<ExprValue> values;
        for (size_t i = 0; i < groups_.size(); ++i) {
            GroupState& g = groups_[i];
            std::vector<long double> sums(g.expression.sumCount(), 0.0L);
            values.push_back(g.expression.evaluate(*names_, sums).value);
            // A group not yet open counts as changed, so the first row opens every group.
            if (changed == groups_.size() && (!g.open || values[i] != g.last))
                changed = i;
        }
        if (changed == groups_.size())
            return;
        closeGroups(changed);
        for (size_t i = changed; i < groups_.size(); ++i) {
            print(*groups_[i].band, true);
            groups_[i].last = values[i];
            groups_[i].open = true;
        }
    }

    void closeGroups(size_t from) {
        // Walks from the last group down to from; writing i-- > from keeps the unsigned index from
        // wrapping when from is 0.
        for (size_t i = groups_.size(); i-- > from;) {
            if (!groups_[i].open)
                continue;
            if (TQRCustomBand* footer = groups_[i].band->FooterBand())
                print(*footer, true);
            groups_[i].open = false;
        }
    }

    // The detail band and the sub-details, for one row or for the empty pass.
    void printDetailBlock(bool row) {
        // Sub-details with PrintBefore come before the detail band, the rest after. In the empty
        // pass the detail band prints without accumulating.
        for (TQRSubDetail* s : subDetails_) {
            if (s->PrintBefore())
                printSubDetail(*s);
        }
        for (TQRCustomBand* b : report_.Bands()) {
            if (b->BandType() == rbDetail) {
                print(*b, row);
            }
        }
        for (TQRSubDetail* s : subDetails_) {
            if (!s->PrintBefore())
                printSubDetail(*s);
        }
    }

    // The header, the rows of the sub-detail's data set (or, with none, one
    // empty line when PrintIfEmpty is set), the footer. A sub-detail without
    // a data set prints its band once, as a row.
    void printSubDetail(TQRSubDetail& s) {
        // Without a data set, rows is true. With one, its cursor is run from First to Eof anew for
        // each master row.
        db::TDataSet* ds = s.DataSet();
        if (ds && ds->Active())
            ds->CheckBrowseMode();
        const bool rows = !ds || hasRow(ds);
        if (!rows && !s.PrintIfEmpty())
            return;
        if (TQRCustomBand* header = s.HeaderBand())
            print(*header, true);
        if (!ds) {
            print(s, true);
        } else if (rows) {
            for (ds->First(); !ds->Eof(); ds->Next())
                print(s, true);
        } else {
            print(s, false);
        }
        if (TQRCustomBand* footer = s.FooterBand())
            print(*footer, true);
    }

    // The lines around the printable area, on top of the page just done.
    void addPageFrame() {
        const TQRFrame& frame = report_.Frame();
        if (!frame.DrawTop && !frame.DrawBottom && !frame.DrawLeft && !frame.DrawRight)
            return;
        // Frame width is in pixels at 96 per inch; 25.4 / 96 converts it to millimetres (width 2
        // gives about 0.53). Each line is inset by half that, so the stroke lies inside the
        // margins.
        const double w = frame.Width * 25.4 / 96;
        const double l = paper_.LeftMargin, r = paper_.Width() - paper_.RightMargin;
        const double t = paper_.TopMargin, b = bottom();
        auto line = [&](QPointF a, QPointF c) {
            pages_.addLine(LineItem{a, c, frame.Color, frame.Width});
        };
        if (frame.DrawTop)
            line({l, t + w / 2}, {r, t + w / 2});
        if (frame.DrawBottom)
            line({l, b - w / 2}, {r, b - w / 2});
        if (frame.DrawLeft)
            line({l + w / 2, t}, {l + w / 2, b});
        if (frame.DrawRight)
            line({r - w / 2, t}, {r - w / 2, b});
    }

    TQuickRep& report_;
    const TQRPage paper_;
    // A reference to the caller's function; it stays valid because a Builder lives only inside
    // buildReportPages.
    const std::function<bool(int)>& keepGoing_;
    std::vector<GroupState> groups_;
    std::vector<TQRSubDetail*> subDetails_;
    TQRCustomBand* firstDetail_ = nullptr;
    std::unordered_map<const TQRExpr*, ExprState> exprs_;
    std::unique_ptr<NameResolver> names_;
    QString today_;
    PageSet pages_;
    // Declared after pages_ and paper_, so those are already constructed when placer_ is built.
    BandPlacer placer_{pages_, paper_};
    // Top of the next band on the current page, in the paper's units.
    double y_ = 0;
    bool bandsOnPage_ = false;
};

}  // namespace

PageSet buildReportPages(TQuickRep& report, const std::function<bool(int)>& keepGoing) {
    return Builder(report, keepGoing).build();
}

PageSet TQuickRep::buildPages() {
    return buildReportPages(*this);
}

}  // namespace report
