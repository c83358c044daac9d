#pragma once
// Shared database routines and helpers that every part of the terminal calls. Each statement is
// created for the call and gone before it returns; database errors reach the caller.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class Query;
class QWidget;

QDateTime DataHoraServidor();
QString UsuarioBanco();
int EmpresaSessao();
// "<Todas>" for a code of 0 or less, without touching the database.
QString NomeEmpresa(double codigo);
// Table, column, key and filter are program constants (or built from numbers), never typed text.
QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &chave, const QString &valor,
                         const QString &filtro = QString());
QVariant BuscaConfiguracao(const QString &campo);
// Raises "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString &nome);
void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, dates to DATA, text to CARACTER; anything else: "Tipo de dado inválido!".
void InsereClausulaIn(int chave, const QVariant &valor);
void RegistraUsoLayout(const QString &databaseName, double idLayoutExp);
// Reads and deletes the host's "*BDE*" session rows: "name=value" lines in n_value order.
QString LeParametrosSessao();
QString NomeEstacao();
QString PastaTemporaria();
QString SubstituiTexto(const QString &texto, const QString &velho, const QString &novo);
void AlternaTrechosSQL(Query &query, const QStringList &tags, bool ativar);
void HabilitaControles(QWidget *container, bool habilitar);
QString HexParaTexto(const QByteArray &hexadecimal);
QString ValorAposIgual(const QString &texto);
