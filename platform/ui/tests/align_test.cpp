// Aligned panels share the form's client area: top and bottom panels keep
// their heights, the client panel fills the rest, also after a resize.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

// Panels are made in the order top, client, bottom; the client panel still sits between the other
// two, and Inner fills Panel2.
class TForm5 : public TForm {
  public:
    explicit TForm5(QWidget* owner) : TForm(owner, "Form5") {
        SetBounds(205, 239, 756, 518);
        Panel1 = new TPanel(this, "Panel1");
        Panel1->SetAlign(alTop);
        Panel1->SetHeight(105);
        Panel2 = new TPanel(this, "Panel2");
        Panel2->SetAlign(alClient);
        Panel3 = new TPanel(this, "Panel3");
        Panel3->SetAlign(alBottom);
        Panel3->SetHeight(125);
        Inner = new TPanel(Panel2, "Inner");
        Inner->SetAlign(alClient);
    }
    TPanel *Panel1, *Panel2, *Panel3, *Inner;
};

TEST(AlignTest, TopBottomAndClientPanelsShareTheClientArea) {
    uitest::ScriptedDialogs script;
    TApplication app;
    auto* form = app.CreateForm<TForm5>();
    form->Show();
    // The designed height, then a taller one, to check that the layout follows a resize.
    for (int height : {518, 700}) {
        SCOPED_TRACE(height);
        form->SetHeight(height);
        // Lets the resize and the layout it causes run before the geometries are read.
        uitest::settle();
        int client = form->clientArea()->height();
        EXPECT_EQ(client, height);
        EXPECT_EQ(form->Panel1->widget()->geometry(), QRect(0, 0, 756, 105));
        // At 518 the bottom panel starts at 393, and the client panel gets 518 - 105 - 125 = 288
        // from y 105.
        EXPECT_EQ(form->Panel3->widget()->geometry(), QRect(0, client - 125, 756, 125));
        EXPECT_EQ(form->Panel2->widget()->geometry(), QRect(0, 105, 756, client - 230));
        // Inner takes Panel2's contents rect, inside any frame Panel2 draws.
        EXPECT_EQ(form->Inner->widget()->geometry(), form->Panel2->contentsRect());
    }
}

}  // namespace
