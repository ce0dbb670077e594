// The date mask "!99/99/00;1;_": text with the system's date separator and
// blanks, refusal of an incomplete year when the edit is left, Escape.
#include <gtest/gtest.h>

#include <QTest>

#include "db/format_settings.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/mask_edit.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

// Two edits share the same date mask, and the count of entries into editsampai tells whether
// leaving editdari was allowed.
class TFrmLapTr : public TForm {
  public:
    explicit TFrmLapTr(QWidget* owner) : TForm(owner, "FrmLapTr") {
        SetBounds(0, 0, 400, 200);
        editdari = new TMaskEdit(this, "editdari");
        // As the tests below show, the 9 places may stay blank and the 0 places, the year, must be
        // filled: " 1/ 3/05" is kept, while "01/03/" with an empty year is refused on leaving.
        editdari->SetEditMask("!99/99/00;1;_");
        editdari->SetBounds(8, 8, 80, 21);
        editsampai = new TMaskEdit(this, "editsampai");
        editsampai->SetEditMask("!99/99/00;1;_");
        editsampai->SetBounds(100, 8, 80, 21);
        editsampai->OnEnter = [this] { ++sampaiEntered; };
    }
    TMaskEdit* editdari;
    TMaskEdit* editsampai;
    int sampaiEntered = 0;
};

class MaskEditTest : public ::testing::Test {
  protected:
    // The settings are global, so they are saved here and restored in TearDown. english() gives
    // '/' as the separator that the expected texts use.
    void SetUp() override {
        saved = db::formatSettings();
        db::setFormatSettings(db::FormatSettings::english());
    }
    void TearDown() override { db::setFormatSettings(saved); }

    // The checks use EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions
    // returning void.
    TFrmLapTr* showForm() {
        auto* form = app.CreateForm<TFrmLapTr>();
        form->Show();
        EXPECT_TRUE(uitest::activate(form));
        form->editdari->SetFocus();
        return form;
    }

    db::FormatSettings saved;
    uitest::ScriptedDialogs script;
    TApplication app;
};

// The '/' in the mask stands for the current separator, read when the mask is set, so each pass
// builds a new edit after changing it. With '-' the text is "  -  -  ".
TEST_F(MaskEditTest, UntouchedTextHasBlanksAndTheSystemDateSeparator) {
    for (QChar separator : {QChar('/'), QChar('-'), QChar('.')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        db::FormatSettings settings = db::FormatSettings::english();
        settings.DateSeparator = separator;
        db::setFormatSettings(settings);
        TMaskEdit edit(nullptr, "editdari");
        edit.SetEditMask("!99/99/00;1;_");
        EXPECT_EQ(edit.Text(), QString("  %1  %1  ").arg(separator));
    }
}

// Six typed digits fill the six places, skipping the literal separators.
TEST_F(MaskEditTest, TypedDigitsFillThePlacesInOrder) {
    TFrmLapTr* form = showForm();
    QTest::keyClicks(form->editdari, "010305");
    EXPECT_EQ(form->editdari->Text(), "01/03/05");
    form->editsampai->SetText(" 1/ 3/05");
    EXPECT_EQ(form->editsampai->Text(), " 1/ 3/05");
}

// After the refusal the focus stays, so "05" typed next fills the year, and the second Tab passes
// with no further error.
TEST_F(MaskEditTest, LeavingWithTheYearMissingIsRefusedAndTheFocusStays) {
    TFrmLapTr* form = showForm();
    QTest::keyClicks(form->editdari, "0103");
    QTest::keyClick(form->editdari, Qt::Key_Tab);
    uitest::settle();
    EXPECT_TRUE(form->editdari->hasFocus());
    EXPECT_EQ(form->sampaiEntered, 0) << "the next edit was entered";
    EXPECT_EQ(script.errors(), QStringList{TMaskEdit::invalidInputMessage()});

    QTest::keyClicks(form->editdari, "05");
    QTest::keyClick(form->editdari, Qt::Key_Tab);
    uitest::settle();
    EXPECT_TRUE(form->editsampai->hasFocus());
    EXPECT_EQ(form->sampaiEntered, 1);
    EXPECT_EQ(script.errors().size(), 1);
}

// An edit with every place blank is left without an error, even though the year places are
// required.
TEST_F(MaskEditTest, UntouchedEditCanBeLeft) {
    TFrmLapTr* form = showForm();
    QTest::keyClick(form->editdari, Qt::Key_Tab);
    uitest::settle();
    EXPECT_TRUE(form->editsampai->hasFocus());
    EXPECT_TRUE(script.errors().isEmpty());
}

// Escape brings back the text from before typing, and that text can be left as freely as an
// untouched one.
TEST_F(MaskEditTest, EscapeDropsTheChange) {
    TFrmLapTr* form = showForm();
    QTest::keyClicks(form->editdari, "01");
    QTest::keyClick(form->editdari, Qt::Key_Escape);
    EXPECT_EQ(form->editdari->Text(), "  /  /  ");
    QTest::keyClick(form->editdari, Qt::Key_Tab);
    uitest::settle();
    EXPECT_TRUE(form->editsampai->hasFocus()) << "the dropped change still refused leaving";
    EXPECT_TRUE(script.errors().isEmpty());
}

}  // namespace
