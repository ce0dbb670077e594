// The report engine on a 100,000-row item list: the pages built from the
// table and written to PDF, against drawing the same strings at the same
// positions straight into QPdfWriter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench_support.h"
#include "db/format_settings.h"
#include "db/table.h"
#include "report/fonts.h"
#include "report/pdf_writer.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"

namespace {

constexpr int kRows = 100000;

// The widgets' application, on the offscreen platform unless told otherwise.
void ensureApplication() {
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "report_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// The item list: a column header and one line per item.
struct ItemList {
    db::TTable items{nullptr, "Tablebrg"};
    report::TQuickRep rep{nullptr, "QuickRep1"};
    QTemporaryDir out;

    ItemList() {
        db::setFormatSettings(db::FormatSettings::english());
        items.SetDatabaseName(bench::itemDirectory(kRows));
        items.SetTableName("Barang.db");
        items.Open();
        rep.SetDataSet(&items);
        auto* header = new report::TQRBand(&rep, "ColumnHeaderBand1", report::rbColumnHeader);
        new report::TQRLabel(header, "QRLabel1", "Kode Barang", 4.2, 4.2);
        new report::TQRLabel(header, "QRLabel2", "Nama Barang", 44.5, 4.2);
        new report::TQRLabel(header, "QRLabel3", "Harga", 93.1, 4.2);
        auto* detail = new report::TQRBand(&rep, "DetailBand1", report::rbDetail);
        new report::TQRDBText(detail, "QRDBText1", &items, "KodeBrg", 4.2, 4.2);
        new report::TQRDBText(detail, "QRDBText2", &items, "NamaBrg", 44.5, 4.2);
        new report::TQRDBText(detail, "QRDBText3", &items, "Harga", 93.1, 4.2);
    }
    QString pdfPath(const char* name) const { return QDir(out.path()).filePath(name); }
};

ItemList& itemList() {
    ensureApplication();
    static ItemList list;
    return list;
}

void BM_ListToPdf_Ours(benchmark::State& state) {
    ItemList& list = itemList();
    size_t pages = 0;
    for (auto _ : state) {
        report::PageSet set = list.rep.buildPages();
        report::writePdf(set, list.pdfPath("ours.pdf"));
        pages += size_t(set.pageCount());
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    state.counters["rss_MB"] = double(bench::residentBytes()) / (1024 * 1024);
    const double perPage = double(QFileInfo(list.pdfPath("ours.pdf")).size()) /
                           (double(pages) / double(state.iterations()));
    state.counters["KB_per_100_pages"] = perPage * 100 / 1024;
}
BENCHMARK(BM_ListToPdf_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same strings at the same places, drawn with one font and no page model.
void BM_ListToPdf_Baseline(benchmark::State& state) {
    ItemList& list = itemList();
    struct Placed {
        QPointF at;  // millimetres, top left
        QString text;
    };
    std::vector<std::vector<Placed>> pages;
    report::PageSet built = list.rep.buildPages();
    for (int page = 0; page < built.pageCount(); ++page) {
        auto& out = pages.emplace_back();
        for (const report::PageItem& item : built.items(page)) {
            const auto& t = std::get<report::TextItem>(item);
            out.push_back({t.pos, t.text});
        }
    }
    size_t count = 0;
    for (auto _ : state) {
        QPdfWriter writer(list.pdfPath("baseline.pdf"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const double pxPerMm = writer.resolution() / 25.4;
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10);
        painter.setFont(font);
        const double ascent = QFontMetricsF(font, &writer).ascent();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            for (const Placed& p : pages[i]) {
                painter.drawText(QPointF(p.at.x() * pxPerMm, p.at.y() * pxPerMm + ascent), p.text);
            }
        }
        painter.end();
        count += pages.size();
    }
    state.counters["pages/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListToPdf_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
