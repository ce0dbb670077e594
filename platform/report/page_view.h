// The widget that shows one built page at a zoom factor (1 is 96 pixels per
// inch) inside the preview window's scrolling area. It holds a copy of the
// page it shows.
#pragma once

#include <QWidget>

#include "page_model.h"

namespace report {

class PageView : public QWidget {
  public:
    explicit PageView(QWidget* parent = nullptr);

    void showPage(const Page& page, QSizeF paper);
    void clear();
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The paper's size in pixels at zoom 1.
    QSizeF paperPixels() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void resizeToPaper();

    Page page_;
    QSizeF paper_{210, 297};
    bool hasPage_ = false;
    double zoom_ = 1;
};

}  // namespace report
