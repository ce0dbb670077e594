// Table files for the query tests, made with plain SQL in the layout of the
// catalogue: the store's items, customers, sales, purchases and users, and
// the sale headers and students of the report programs, all in one temporary
// directory, with a few rows each. Helpers read a query's rows as text.
#pragma once

#include <QStringList>

#include "db/dataset.h"
#include "test_support.h"

#include <ostream>

// Shows a text as text when a check fails.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace querytest {

using dbtest::boolColumn;
using dbtest::dateColumn;
using dbtest::floatColumn;
using dbtest::textColumn;

class Tables : public dbtest::TempDatabase {
  public:
    Tables() {
        createItems();
        addItem("A0002", "Pasta", 5, 3000);
        addItem("B0001", "Beras", 50, 12000);
        addItem("A0001", "Sabun", 10, 2500);
        addItem("A0010", "Sikat", 12, 4000);

        create("Customer.db", textColumn("KodeCust", 8) + ", " + textColumn("NamaCust", 20) + ", " +
                                  textColumn("AlamatCust", 30) + ", " +
                                  textColumn("TeleponCust", 15) + ", " + floatColumn("MaxKredit") +
                                  ", PRIMARY KEY (\"KodeCust\")");
        exec("Customer.db",
             "INSERT INTO Customer VALUES ('C0000002','Ani','Jl. Melati 2','',NULL),"
             "('C0000001','Budi','Jl. Mawar 1','0274',500000)");

        create("Jual.DB", textColumn("NoFaktur", 10) + ", " + dateColumn("TglJual") + ", " +
                              textColumn("KodeCust", 30) + ", " + boolColumn("Lunas") + ", " +
                              floatColumn("Bayar") + ", " + floatColumn("Terima") + ", " +
                              floatColumn("Diskon") + ", " + floatColumn("Beli") +
                              ", PRIMARY KEY (\"NoFaktur\")");
        // Rows out of key order, and sales of May 2012 out of date order.
        exec("Jual.DB",
             "INSERT INTO Jual VALUES "
             "('2026120002','2026-12-03','C0000002',0,7000,7000,0,NULL),"
             "('2012050002','2012-05-31','C0000002',0,100,100,0,NULL),"
             "('2026120001','2026-12-01','C0000001',1,5000,5000,0,NULL),"
             "('2012050001','2012-05-02','C0000001',1,200,200,0,NULL),"
             "('2012050003','2012-05-01','C0000001',1,300,300,0,NULL),"
             "('2012060001','2012-06-01','C0000001',1,400,400,0,NULL),"
             "('2012050004','2012-05-15','C9999999',1,500,500,0,NULL),"
             "('2026110001','2026-11-30','C0000001',1,900,900,0,NULL)");

        create("SubJual.db",
               textColumn("NoFaktur", 10) + ", " + textColumn("KodeBrg", 5) + ", " +
                   floatColumn("Jumlah") + ", " + floatColumn("HargaJual") + ", " +
                   floatColumn("HargaPokok"),
               "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
        exec("SubJual.db",
             "INSERT INTO SubJual VALUES ('2026120001','A0002',2,3000,2400),"
             "('2026120002','B0001',1,12000,9000),('2026120001','A0001',1,2500,2000),"
             "('2026120001','A0002',1,3000,2400)");

        create("Beli.db", textColumn("NoBeli", 10) + ", " + dateColumn("TglBeli") + ", " +
                              textColumn("KodeSup", 3) + ", " + textColumn("Jenis", 1) +
                              ", PRIMARY KEY (\"NoBeli\")");
        exec("Beli.db",
             "INSERT INTO Beli VALUES ('2026120002','2026-12-02','S01','T'),"
             "('2026120001','2026-12-01','S02','K'),('2026110009','2026-11-09','S01','G')");

        create("SubBeli.DB",
               textColumn("NoBeli", 10) + ", " + textColumn("KodeBrg", 5) + ", " +
                   floatColumn("Jumlah") + ", " + floatColumn("HargaBeli"),
               "CREATE INDEX \"NoBeli\" ON \"SubBeli\" (\"NoBeli\");");
        exec("SubBeli.DB",
             "INSERT INTO SubBeli VALUES ('2026120001','B0001',10,11000),"
             "('2026120002','A0001',5,NULL),('2026120001','A0010',3,3500)");

        create("Pemakai.db", textColumn("Pemakai", 15) + ", " + textColumn("Kunci", 10) +
                                 ", PRIMARY KEY (\"Pemakai\")");
        exec("Pemakai.db", "INSERT INTO Pemakai VALUES ('budi','gzi'),('admin','firns')");

        create("juallat.db", textColumn("NoJual", 5) + ", " + dateColumn("Tanggal") + ", " +
                                 textColumn("Pembeli", 10) + ", PRIMARY KEY (\"NoJual\")");
        exec("juallat.db",
             "INSERT INTO juallat VALUES ('00002','2005-03-02','Citra'),"
             "('00000','2005-03-01','Adi'),('00001','2005-03-01','Bayu')");

        create("Siswa.db", textColumn("NPM", 10) + ", " + textColumn("Nama", 30) + ", " +
                               textColumn("Alamat", 40) + ", " + floatColumn("Nilai") +
                               ", PRIMARY KEY (\"NPM\")");
        exec("Siswa.db",
             "INSERT INTO Siswa VALUES ('0003','Citra','Bantul',70),('0001','Dewi','Sleman',80.5),"
             "('0002','Agus','Kota',65),('0004','Budi','Kota',90)");
    }

    // One integer from a table file, read past the query layer.
    qint64 value(const QString& file, const QString& sql) {
        return dbtest::queryInt(path(file), sql);
    }
};

// The rows of an open data set from the first, each as its fields' display
// texts joined by '|'.
inline QStringList rowsOf(db::TDataSet& data) {
    QStringList rows;
    for (data.First(); !data.Eof(); data.Next()) {
        QStringList fields;
        for (db::TField* f : data.Fields())
            fields << f->DisplayText();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// The field names of a data set joined by '|'.
inline QString fieldNamesOf(const db::TDataSet& data) {
    QStringList names;
    for (db::TField* f : data.Fields())
        names << f->FieldName();
    return names.join(QLatin1Char('|'));
}

}  // namespace querytest
