// TDataSource joins one data set to the controls that show it, and DataLink is
// what a control (or a detail table) holds to follow a data source. A data
// source passes on every event of its data set to its links and runs
// OnStateChange whenever the state it reports changes.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "dataset.h"

namespace db {

class TDataSource;

// Follows a data source. Controls subclass it and react in dataEvent.
class DataLink {
  public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    TDataSource* dataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    // The data set of the source, or nullptr.
    TDataSet* dataSet() const;
    // True when the source has an open data set.
    bool active() const;

  protected:
    friend class TDataSource;
    virtual void dataEvent(DataEvent, TField*) {}
    // The followed data set is about to leave its record, post or cancel.
    virtual void masterSettling() {}
    // The followed data source, or its data set, is going away.
    virtual void masterGone() {}

  private:
    TDataSource* source_ = nullptr;
};

class TDataSource : public QObject {
  public:
    explicit TDataSource(QObject* owner = nullptr, const QString& name = QString(),
                         TDataSet* dataSet = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    // Follows another data set: OnStateChange runs first with dsInactive and
    // no data set (when one was followed), then with the new data set's state.
    void SetDataSet(TDataSet* dataSet);
    // dsInactive when no data set is followed.
    TDataSetState State() const;
    // Controls start an edit when the user types into them.
    bool AutoEdit = true;

    std::function<void()> OnStateChange;

    // Used by DataLink and TDataSet.
    void addLink(DataLink* link);
    void removeLink(DataLink* link);
    void dataEvent(DataEvent event, TField* field);
    void masterSettling();
    void masterGone();
    // The followed data set is being destroyed: the source follows nothing
    // from now on, tells its links, and runs no OnStateChange.
    void dataSetGone(TDataSet* dataSet);

  private:
    void reportState();

    QPointer<TDataSet> dataSet_;
    std::vector<DataLink*> links_;
    TDataSetState lastState_ = dsInactive;
};

}  // namespace db
