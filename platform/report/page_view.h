// The widget that shows one built page at a zoom factor (1 is 96 pixels per
// inch) inside the preview window's scrolling area. It shares the page set
// it shows.
#pragma once

#include <QWidget>
#include <memory>

#include "page_model.h"

namespace report {

class PageView : public QWidget {
  public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows page (0-based) of the set.
    void showPage(std::shared_ptr<const PageSet> pages, int page);
    void clear();
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The paper's size in pixels at zoom 1.
    QSizeF paperPixels() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void resizeToPaper();

    std::shared_ptr<const PageSet> pages_;
    int page_ = 0;
    QSizeF paper_{210, 297};
    double zoom_ = 1;
};

}  // namespace report
