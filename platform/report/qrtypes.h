// Settings of report layouts: band kinds, fonts, frames, the page and the
// printer settings. Plain values that the layout objects hold.
#pragma once

#include <QColor>
#include <QString>

namespace report {

enum TQRBandType {
    rbTitle,         // once, at the top of the first page
    rbColumnHeader,  // at the top of every page
    rbDetail,        // once per row of the report's data set
    rbGroupHeader,   // a group band, or the header band of a sub-detail
    rbGroupFooter,   // the footer band of a group or of a sub-detail
    rbSubDetail,     // once per row of a sub-detail's data set
    rbSummary,       // once, after the last row
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TQRSysDataType { qrsDate };

// A printable's or the report's font; Color is the colour of the text.
struct TQRFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;  // points
    QColor Color = Qt::black;
    bool operator==(const TQRFont&) const = default;
};

// Lines along chosen sides of a band (or of the page's printable area), Width
// in pixels at 96 per inch. No side is drawn by default.
struct TQRFrame {
    bool DrawTop = false;
    bool DrawBottom = false;
    bool DrawLeft = false;
    bool DrawRight = false;
    QColor Color = Qt::black;
    double Width = 1;
};

enum class TQRPaperSize { A4, Letter };

// The paper (portrait) and its margins, in millimetres. Bands span the width
// between the left and right margins.
struct TQRPage {
    TQRPaperSize PaperSize = TQRPaperSize::A4;
    double TopMargin = 12.7;
    double BottomMargin = 12.7;
    double LeftMargin = 12.7;
    double RightMargin = 12.7;

    double Width() const { return PaperSize == TQRPaperSize::A4 ? 210.0 : 215.9; }
    double Length() const { return PaperSize == TQRPaperSize::A4 ? 297.0 : 279.4; }
    double BandWidth() const { return Width() - LeftMargin - RightMargin; }
};

// Paper trays the printer takes its sheets from.
enum class TQRBin { Auto, First, Lower, Middle, Manual, Envelope };

// How Print sends the pages: FirstPage and LastPage count from 1, and 0 for
// both means every page.
struct TQRPrinterSettings {
    int Copies = 1;
    bool Duplex = false;
    int FirstPage = 0;
    int LastPage = 0;
    TQRBin OutputBin = TQRBin::Auto;
};

// Report options. They concern page header and page footer bands, which this
// engine does not print; layouts keep them as they set them.
enum TQROption { FirstPageHeader = 1, LastPageFooter = 2 };

}  // namespace report
