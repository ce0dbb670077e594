// TQuickRep::Preview: the pages go to the preview window through the dialog
// service of the window layer.
#include "preview_document.h"
#include "quickrep.h"

namespace report {

void TQuickRep::Preview() {
    ReportPreviewDocument document(buildPages());
    ui::dialogs().preview(document);
}

}  // namespace report
