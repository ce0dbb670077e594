// TForm8: Kedaiva's user window. It steps through the users of Tableuser and
// shows each one's name and password (turned back from the password shift) in
// two plain edits, adds the user typed into the edits with the password
// stored under the shift, and deletes a user by name with a statement on the
// scratch query. Controls are owned through Qt parents; the form by the
// application. The tables are the data module's.
#pragma once

#include "db/dataset.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kedaiva {

class TForm8 : public ui::TForm {
  public:
    explicit TForm8(QWidget* owner);
    ~TForm8() override;

    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TEdit* Edit2;
    ui::TBitBtn* BitBtn1;
    ui::TBitBtn* BitBtn2;
    ui::TBitBtn* BitBtn3;
    ui::TBitBtn* BitBtn4;
    ui::TBitBtn* BitBtn5;
    ui::TBitBtn* BitBtn6;
    ui::TBitBtn* BitBtn7;
    ui::TBitBtn* BitBtn8;
    ui::TBitBtn* BitBtn9;

    // Opens the user table and shows the first user.
    void FormActivate();
    // The first, previous, next and last user; nothing on an empty table.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // "Tambah": empties the edits for a new user.
    void BitBtn5Click();
    // "Batal": empties the edits and shows the last user.
    void BitBtn6Click();
    // "Simpan": adds a user row from the edits. A name that is stored
    // already fails with the key violation and the row stays pending.
    void BitBtn7Click();
    // "Hapus": deletes the user named in Edit1, without a question. The user
    // table is read again so that it no longer holds the deleted row; the
    // edits keep the deleted user. When that user was the current row, the
    // next move goes from where it stood.
    void BitBtn8Click();
    // The password edit takes at most the 10 characters of Kunci.
    void Edit2Change();

  private:
    // Where "Hapus" left the current row against the row it deleted, until
    // the next move: in its place (the user after it) or before it (it was
    // the last user). It holds while that user (currentAfterDelete_) is
    // still the current row.
    enum class DeletedRow { None, WasHere, WasNext };

    // Moves the user table (unless it is empty) and shows the user it is on.
    void showUser(void (db::TDataSet::*move)());

    DeletedRow deleted_ = DeletedRow::None;
    QString currentAfterDelete_;
};

extern TForm8* Form8;

}  // namespace kedaiva
