/*
 * Picks the pallet for a box, opening a new one when none has room. palletDaCaixa locks the order
 * item, walks the candidate pallets in order and returns the first that temEspaco accepts. The
 * lock has to come before the count, and the caller's transaction must record the box before it
 * ends, or another station could count without it.
 */
#include "labels/escolhapallet.h"

#include "host/u_norta.h"
#include "platform/db/query.h"

namespace {

// Only the item's row is locked, so stations filling other items do not wait.
const char *const TRAVA_ITEM = R"(SELECT i.id_item_tabela_pcp
  FROM norta_pcp.item_tabela_pcp i
 WHERE i.id_item_tabela_pcp = (SELECT p.id_item_tabela_pcp FROM norta_pcp.pallet p WHERE p.id_pallet = :id_pallet)
   FOR UPDATE)";

// The request's pallet first, then the item's other open pallets of this station's rule.
const char *const CANDIDATOS = R"(SELECT p.id_pallet, p.situacao, NVL(i.quantidade_produzida_pallet, 0) capacidade,
       NVL((SELECT CASE WHEN i.unidade_produzida_pallet = 'C' THEN COUNT(*) ELSE SUM(l.peso) END
              FROM norta_pcp.lote_entrada l WHERE l.id_pallet = p.id_pallet), 0) produzido
  FROM norta_pcp.pallet p
  JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp
 WHERE p.id_item_tabela_pcp = (SELECT a.id_item_tabela_pcp FROM norta_pcp.pallet a WHERE a.id_pallet = :id_pallet)
   AND (p.id_pallet = :id_pallet
        OR (p.situacao = 'I' AND p.origem = 'P'
            AND (NVL(i.pallet_distinto, 0) <> 1 OR p.nome_terminal = :nome_terminal)))
 ORDER BY CASE WHEN p.id_pallet = :id_pallet THEN 0 ELSE 1 END, p.id_pallet)";

// Copies the requested pallet's product, customer and storage data but starts with zero tares.
// Status 'I', origin 'P' and the station's name make the new pallet a candidate for later boxes.
const char *const NOVO_PALLET = R"(INSERT INTO norta_pcp.pallet
       (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao, codigo_almoxarifado,
        codigo_cliente, id_camara, id_ordem_venda, desmontar_automatico, id_destino_abate, tipo,
        tara_pallet, tara_rack, tara_strech, tara_cantoneira, id_item_tabela_pcp, origem, nome_terminal)
SELECT :novo, sequencial_produto, SYSDATE, TRIM(USER), 'I', codigo_almoxarifado,
       codigo_cliente, id_camara, id_ordem_venda, desmontar_automatico, id_destino_abate, tipo,
       0, 0, 0, 0, id_item_tabela_pcp, 'P', :nome_terminal
  FROM norta_pcp.pallet
 WHERE id_pallet = :id_pallet)";

// A capacity of 0 or less means no limit. With capacity 40, a pallet holding 39 is accepted and
// one holding 40 is not; the coming box is not part of the count. The status is tested here
// because the requested pallet is listed whatever its status.
bool temEspaco(Query &q)
{
    const double capacidade = q.FieldByName(QStringLiteral("CAPACIDADE")).AsFloat();
    return q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")
        && (capacidade <= 0 || q.FieldByName(QStringLiteral("PRODUZIDO")).AsFloat() < capacidade);
}

} // namespace

namespace EscolhaPallet {

QVariant palletDaCaixa(const QVariant &idPallet, const QString &nomeTerminal)
{
    if (!idPallet.isValid() || idPallet.isNull() || idPallet.toDouble() <= 0)
        return idPallet;
    const double pedido = idPallet.toDouble();
    Query trava;
    trava.setSQL(QString::fromUtf8(TRAVA_ITEM));
    trava.ParamByName(QStringLiteral("id_pallet")).setAsFloat(pedido);
    trava.Open();
    if (trava.IsEmpty())
        return idPallet; // a pallet of no item: nothing to share
    // This query starts after the lock is granted, so under Oracle's default isolation it sees
    // what the previous holder committed.
    Query candidatos;
    candidatos.setSQL(QString::fromUtf8(CANDIDATOS));
    candidatos.ParamByName(QStringLiteral("id_pallet")).setAsFloat(pedido);
    candidatos.ParamByName(QStringLiteral("nome_terminal")).setAsString(nomeTerminal);
    candidatos.Open();
    for (candidatos.First(); !candidatos.Eof(); candidatos.Next())
        if (temEspaco(candidatos))
            return candidatos.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    // The number is drawn first because the insert needs it and the caller gets it back. A
    // rollback does not return it to the sequence, so gaps can appear.
    const double novo = ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_PALLET"));
    Query cria;
    cria.setSQL(QString::fromUtf8(NOVO_PALLET));
    cria.ParamByName(QStringLiteral("novo")).setAsFloat(novo);
    cria.ParamByName(QStringLiteral("nome_terminal")).setAsString(nomeTerminal);
    cria.ParamByName(QStringLiteral("id_pallet")).setAsFloat(pedido);
    cria.ExecSQL();
    return novo;
}

} // namespace EscolhaPallet
