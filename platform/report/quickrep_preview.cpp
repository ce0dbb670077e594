// TQuickRep::Preview: the pages are built under a progress window and go to
// the preview window through the dialog service of the window layer.
#include <optional>

#include "page_builder.h"
#include "preview_document.h"
#include "quickrep.h"

namespace report {

void TQuickRep::Preview() {
    std::optional<PageSet> pages;
    {
        std::unique_ptr<ui::ProgressWindow> progress =
            ui::dialogs().progress(QStringLiteral("Preparing the report"), false);
        progress->setStage(QStringLiteral("Page %1"), 0);
        try {
            pages = buildReportPages(*this, [&](int done) { return progress->step(done); });
        } catch (const BuildCancelled&) {
            return;
        }
    }
    ReportPreviewDocument document(std::move(*pages));
    ui::dialogs().preview(document);
}

}  // namespace report
