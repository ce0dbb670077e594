// Fields of a data set. A field is one column of the data set's records:
// stored (data), looked up in another data set (lookup) or filled by the data
// set's calculation event (calculated). Its value is that of the data set's
// active record. Fields are owned by their data set: creating one with a data
// set adds it to the data set's field list, in creation order.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace db {

class TDataSet;

enum TFieldType { ftUnknown, ftString, ftInteger, ftFloat, ftDate, ftBoolean };
enum TFieldKind { fkData, fkLookup, fkCalculated };

class TField {
  public:
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind kind) { fieldKind_ = kind; }
    // Width in characters of a text field; 0 for other types.
    int Size() const { return size_; }
    // Place in the data set's field list, from 0.
    int Index() const { return index_; }
    TDataSet* DataSet() const { return dataSet_; }
    bool Lookup() const { return fieldKind_ == fkLookup; }
    bool Calculated() const { return fieldKind_ == fkCalculated; }

    // Lookup definition: this record's KeyFields value is matched with the
    // LookupKeyFields of LookupDataSet; the field shows LookupResultField of
    // the matching row (empty when none matches).
    QString KeyFields;
    QPointer<TDataSet> LookupDataSet;
    QString LookupKeyFields;
    QString LookupResultField;

    // A read-only field refuses writes from controls and code.
    bool ReadOnly = false;
    // Characters a grid column shows by default.
    int DisplayWidth() const;

    // The value in the active record; a null QVariant is an empty field.
    QVariant Value() const;
    // The same without a copy, valid until the record changes.
    const QVariant& valueRef() const;
    // Writes the value (converted to the field's type, text cut to Size).
    // Fails with EDatabaseError when the data set is not in edit or insert
    // state, and with EConvertError when the value cannot be converted; the
    // record keeps its old value then.
    void SetValue(const QVariant& value);
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    // Typed access. An empty number reads 0, an empty text "".
    QString AsString() const;
    void SetAsString(const QString& text);
    double AsFloat() const;
    void SetAsFloat(double value);
    int AsInteger() const;
    void SetAsInteger(int value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);

    // The text controls and reports show: numbers in general format, dates in
    // the short date format, flags "True"/"False", empty as "".
    QString DisplayText() const;
    // The text a control edits (the same as DisplayText) and its writer,
    // which reads the text as the field's type.
    QString Text() const { return DisplayText(); }
    void SetText(const QString& text) { SetAsString(text); }

    // The display text of any value of this field's type.
    QString displayTextOf(const QVariant& value) const;
    // Converts a value to this field's stored form; "" gives an empty field.
    // Fails with EConvertError naming the text.
    QVariant convert(const QVariant& value) const;

  protected:
    TField(TDataSet* dataSet, const QString& fieldName, TFieldType type, int size);

  private:
    friend class TDataSet;
    TDataSet* dataSet_;
    QString fieldName_;
    TFieldType dataType_;
    TFieldKind fieldKind_ = fkData;
    int size_;
    int index_ = -1;
};

class TStringField : public TField {
  public:
    // A text field of the given width (20 when none is given).
    TStringField(TDataSet* dataSet, const QString& fieldName, int size = 20)
        : TField(dataSet, fieldName, ftString, size) {}
};

class TFloatField : public TField {
  public:
    TFloatField(TDataSet* dataSet, const QString& fieldName)
        : TField(dataSet, fieldName, ftFloat, 0) {}
};

class TIntegerField : public TField {
  public:
    TIntegerField(TDataSet* dataSet, const QString& fieldName)
        : TField(dataSet, fieldName, ftInteger, 0) {}
};

class TDateField : public TField {
  public:
    TDateField(TDataSet* dataSet, const QString& fieldName)
        : TField(dataSet, fieldName, ftDate, 0) {}
};

class TBooleanField : public TField {
  public:
    TBooleanField(TDataSet* dataSet, const QString& fieldName)
        : TField(dataSet, fieldName, ftBoolean, 0) {}
};

// Declares a lookup field on the data set: keyField of this data set matched
// with lookupKeyField of lookupDataSet, showing resultField. Returns the field
// (owned by the data set).
template <class FieldClass, class... SizeArg>
FieldClass* makeLookupField(TDataSet* dataSet, const QString& fieldName, const QString& keyField,
                            TDataSet* lookupDataSet, const QString& lookupKeyField,
                            const QString& resultField, SizeArg... size) {
    auto* f = new FieldClass(dataSet, fieldName, size...);
    f->SetFieldKind(fkLookup);
    f->KeyFields = keyField;
    f->LookupDataSet = lookupDataSet;
    f->LookupKeyFields = lookupKeyField;
    f->LookupResultField = resultField;
    f->ReadOnly = true;
    return f;
}

// Declares a calculated field on the data set.
template <class FieldClass, class... SizeArg>
FieldClass* makeCalcField(TDataSet* dataSet, const QString& fieldName, SizeArg... size) {
    auto* f = new FieldClass(dataSet, fieldName, size...);
    f->SetFieldKind(fkCalculated);
    return f;
}

}  // namespace db
