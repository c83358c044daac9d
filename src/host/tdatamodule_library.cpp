#include "host/tdatamodule_library.h"

#include "platform/db/query.h"
#include "platform/rtl/configuracao.h"
#include "platform/ui/textoscomponentes.h"

#include <QCoreApplication>
#include <QFileInfo>

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.AfterConnect = [this](Database &db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    TextosComponentes::instala({}); // the file's texts go with the module that read them
}

QString TDataModule_Library::arquivoTraducaoComponentes()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate()
{
    const QString arquivo = arquivoTraducaoComponentes();
    if (!QFileInfo::exists(arquivo) || !cxLocalizer.carrega(arquivo))
        return; // the components keep their built-in texts
    cxLocalizer.LanguageIndex = 1;
    cxLocalizer.Active = true;
    TextosComponentes::instala(
        [this](const QString &chave, const QString &padrao) { return cxLocalizer.texto(chave, padrao); });
}

// Only when the library connects by itself; an adopted connection keeps the host's session.
void TDataModule_Library::Database1AfterConnect(Database &db)
{
    // The role password is an installation setting, never part of the program.
    db.dialeto().habilitaPapel(db.conexao(), QStringLiteral("NORTA_USER"),
                               Configuracao::valor(QStringLiteral("banco/senha_papel")).toString());
    Query q(db);
    q.SQL << "BEGIN NORTA.SET_NLS_PARAMETERS; END;";
    q.ExecSQL();
    bool numero = false;
    const double empresa = db.parametro(QStringLiteral("DEFAULT COMPANY")).toDouble(&numero);
    q.SQL.clear();
    q.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(numero ? empresa : 1);
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Query q(Database1);
    q.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.ExecSQL();
}
