// TQuickRep::Preview: the pages are built under a progress window and go to
// the preview window through the dialog service of the window layer.
#include <optional>

#include "page_builder.h"
#include "preview_document.h"
#include "preview_preparation.h"
#include "quickrep.h"

namespace report {

void TQuickRep::Preview() {
    std::optional<PageSet> pages;
    {
        // The progress window of the command that prepared the data, when
        // there is one; else one of its own.
        PreviewPreparation* preparation = PreviewPreparation::current();
        std::unique_ptr<ui::ProgressWindow> own;
        if (!preparation)
            own = ui::dialogs().progress(QStringLiteral("Preparing the report"), false);
        ui::ProgressWindow& progress = preparation ? preparation->progress() : *own;
        if (preparation)
            preparation->startBuilding();
        progress.setStage(QStringLiteral("Page %1"), 0);
        try {
            pages = buildReportPages(*this, [&](int done) { return progress.step(done); });
        } catch (const BuildCancelled&) {
            return;
        }
        if (preparation)
            preparation->finish();
    }
    ReportPreviewDocument document(std::move(*pages));
    ui::dialogs().preview(document);
}

}  // namespace report
