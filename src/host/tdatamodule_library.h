#pragma once
// The library's data module: the connection every statement uses ("Data_Base"), the language
// dispatcher and the component localizer.
#include "host/despachanteidioma.h"
#include "host/localizadorcomponentes.h"
#include "platform/db/database.h"

#include <QObject>

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    Database Database1{QStringLiteral("Data_Base")};
    DespachanteIdioma siLangDispatcher_Main;
    LocalizadorComponentes cxLocalizer;

    void SetEmpresa(double codigo_empresa);

    // Where the component translations are looked for (the executable's folder).
    static QString arquivoTraducaoComponentes();

private:
    void DataModuleCreate();
    void Database1AfterConnect(Database &db);
};

extern TDataModule_Library *DataModule_Library;
