/*
 * Reverses one unit by locking its row, judging its state, clearing what points to it and then
 * calling the package procedure. The steps share one connection and depend on that order, since
 * the state is only reliable once the lock is held. A transaction is opened, committed or rolled
 * back here only when the caller has none open. Refusals come back as a Resultado, while database
 * errors are rethrown.
 */
#include "terminal/estorno/estornounidade.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {
// FOR UPDATE makes the flags read here the current ones and keeps them from changing until the
// transaction ends.
const char *const SQL_TRAVA_UNIDADE = R"(SELECT /*PRG# 4902*/ estorno, expedido
  FROM norta_pcp.lote_entrada
 WHERE id_lote_entrada = :id_lote_entrada
   FOR UPDATE)";
const char *const SQL_LIBERA_PRATELEIRA = "UPDATE /*PRG# 4902*/ norta_pcp.item_prateleira SET id_lote_entrada = NULL "
                                          "WHERE id_lote_entrada = :id_lote_entrada";
const char *const SQL_APAGA_PROCESSOS = R"(BEGIN
  NORTA_PCP.PKG_LOTE_ENTRADA.APAGAR_PROCESSOS_FABRICACAO(:ID_LOTE_ENTRADA);
END;)";
// The record stays, without its unit and with the message in its error field.
const char *const SQL_LIBERA_PRODUCAO_AUTOMATICA
    = "UPDATE /*PRG# 4902*/ norta_pcp.producao_automatica SET id_lote_entrada = NULL, mensagem_erro = :mensagem "
      "WHERE id_lote_entrada = :id_lote_entrada";
const char *const SQL_LIBERA_ETIQUETAS_INTERNAS = R"(BEGIN
  UPDATE NORTA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = NULL WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;
END;)";
const char *const SQL_ESTORNA = R"(BEGIN
  norta_pcp.pkg_lote_entrada.estorna_lote_entrada(:id_lote_entrada,:id_motivo_estorno);
END;)";
} // namespace

EstornoUnidade::EstornoUnidade(Database &banco) : banco(banco) { }

EstornoUnidade::Resultado EstornoUnidade::estorna(const Pedido &pedido)
{
    // Inside a transaction of the caller the lock lasts until the caller ends it.
    const bool propria = !banco.InTransaction();
    // With a caller's transaction open, this method neither commits nor rolls back, so the caller
    // must finish it even after a refusal.
    if (propria)
        banco.StartTransaction();
    try {
        // Estornado from travaUnidade means only that the unit may be reversed; nothing has been
        // changed yet.
        const Resultado situacao = travaUnidade(pedido.idLoteEntrada);
        if (situacao != Resultado::Estornado) {
            // Only the lock is held at this point, and the rollback releases it.
            if (propria)
                banco.Rollback();
            return situacao;
        }
        // The links are cleared before the procedure runs, in the same transaction, so they come
        // back if it fails.
        liberaVinculos(pedido);
        Query estorno(banco);
        estorno.setSQL(QString::fromUtf8(SQL_ESTORNA));
        estorno.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(pedido.idLoteEntrada);
        Parametro &motivo = estorno.ParamByName(QStringLiteral("id_motivo_estorno"));
        // The type is set first so that a null reason is still bound as a number.
        motivo.setDataType(TipoParametro::Real);
        if (pedido.idMotivoEstorno.isNull())
            motivo.Clear();
        else
            motivo.setAsFloat(pedido.idMotivoEstorno.toDouble());
        estorno.ExecSQL();
        if (propria)
            banco.Commit();
        return Resultado::Estornado;
    } catch (...) {
        // The transaction may already be closed when the error arrives, for instance if the commit
        // itself failed, so it is checked before the rollback.
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

// The unit's row is held until the reversal commits: a second station waits here, then sees it
// reversed.
EstornoUnidade::Resultado EstornoUnidade::travaUnidade(double idLoteEntrada)
{
    Query trava(banco);
    trava.setSQL(QString::fromUtf8(SQL_TRAVA_UNIDADE));
    trava.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(idLoteEntrada);
    trava.Open();
    if (trava.IsEmpty())
        return Resultado::Inexistente;
    // Reversed is tested before shipped, so a unit with both flags is reported as already
    // reversed.
    if (trava.FieldByName(QStringLiteral("ESTORNO")).AsFloat() != 0)
        return Resultado::JaEstornado;
    if (trava.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat() != 0)
        return Resultado::Expedido;
    return Resultado::Estornado;
}

void EstornoUnidade::liberaVinculos(const Pedido &pedido)
{
    // The parameter name is passed in because the statements spell it in different cases. The
    // message is bound only when given, as just one of them has that parameter.
    auto executa = [this, &pedido](const char *sql, const QString &parametro, const QString *mensagem = nullptr) {
        Query q(banco);
        q.setSQL(QString::fromUtf8(sql));
        q.ParamByName(parametro).setAsFloat(pedido.idLoteEntrada);
        if (mensagem)
            q.ParamByName(QStringLiteral("mensagem")).setAsString(*mensagem);
        q.ExecSQL();
    };
    executa(SQL_LIBERA_PRATELEIRA, QStringLiteral("id_lote_entrada"));
    executa(SQL_APAGA_PROCESSOS, QStringLiteral("ID_LOTE_ENTRADA"));
    // Without this flag the automatic production record keeps its link to the unit.
    if (pedido.liberaProducaoAutomatica)
        executa(SQL_LIBERA_PRODUCAO_AUTOMATICA, QStringLiteral("id_lote_entrada"), &pedido.mensagemProducaoAutomatica);
    executa(SQL_LIBERA_ETIQUETAS_INTERNAS, QStringLiteral("ID_LOTE_ENTRADA"));
}
