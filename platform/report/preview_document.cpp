/*
 * Both the text form and each new preview window read the same shared, unchanging page set.
 */
#include "preview_document.h"

#include "page_text.h"
#include "preview_window.h"

namespace report {

QString ReportPreviewDocument::pagesAsText() const {
    return pageSetToText(*pages_);
}

std::unique_ptr<QWidget> ReportPreviewDocument::createPreviewWindow() {
    return std::make_unique<PreviewWindow>(pages_);
}

}  // namespace report
