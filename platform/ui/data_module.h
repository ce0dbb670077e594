// TDataModule: a window-less container of a program's tables, queries and data
// sources. A program's data module derives from it and creates its components
// as named members with the module as their QObject owner. It is owned by the
// application (TApplication::CreateForm) or by whoever passed as owner.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace ui {

class TDataModule : public QObject {
  public:
    explicit TDataModule(QObject* owner = nullptr, const QString& name = QString());
    // Abandons the module's tables and queries before any of them is
    // destroyed: the program's module is gone by then, so none of its
    // handlers may run, and nothing still being typed is written.
    ~TDataModule() override;

    QString Name() const { return objectName(); }

    std::function<void()> OnCreate;

    // Runs OnCreate once; the application calls it after the constructor.
    void finishCreation();

  private:
    bool created_ = false;
};

}  // namespace ui
