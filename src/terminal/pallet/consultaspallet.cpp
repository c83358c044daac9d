/*
 * Holds the Oracle SQL that finds, creates, closes, reopens and places production pallets,
 * together with the queries that describe the pallet label. Each text sits in a file-local
 * constant and leaves through a function that returns it as a QString; running it and binding its
 * named parameters is the caller's work. The statements share one state column: a pallet is
 * inserted as 'I' (open), closing makes it 'C', and 'E' marks one swapped out by a reopening. A
 * change to any of these letters must be made in all the statements that test or set it.
 */
#include "terminal/pallet/consultaspallet.h"

namespace {

// The item's open production pallet, of this station when the item fills one per station.
const char *const BUSCA_PALLET = R"(SELECT p.id_pallet, p.situacao,
       NVL(i.quantidade_produzida_pallet, 0) quantidade_programada,
       CASE WHEN i.unidade_produzida_pallet = 'C' THEN 'Cx' ELSE 'Kg' END unidade_produzida_pallet,
       NVL((SELECT CASE WHEN i.unidade_produzida_pallet = 'C' THEN COUNT(*) ELSE SUM(l.peso) END
              FROM norta_pcp.lote_entrada l WHERE l.id_pallet = p.id_pallet), 0) quantidade_produzida,
       NVL(i.quantidade_produzida_pallet, 0)
         - NVL((SELECT CASE WHEN i.unidade_produzida_pallet = 'C' THEN COUNT(*) ELSE SUM(l.peso) END
                  FROM norta_pcp.lote_entrada l WHERE l.id_pallet = p.id_pallet), 0) saldo
  FROM norta_pcp.pallet p
  JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp
 WHERE p.id_item_tabela_pcp = :id_item_tabela_pcp
   AND p.situacao = 'I'
   AND p.origem = 'P'
   AND (NVL(i.pallet_distinto, 0) <> 1 OR p.nome_terminal = :nome_terminal)
 ORDER BY p.id_pallet)";

// A pallet swapped out by a reopening ('E') is never offered again.
const char *const BUSCA_PALLET_ANTERIOR = R"(SELECT p.id_pallet,
       NVL((SELECT CASE WHEN :unidade_produzida = 'C' THEN COUNT(*) ELSE SUM(l.peso) END
              FROM norta_pcp.lote_entrada l WHERE l.id_pallet = p.id_pallet), 0) quantidade_produzida
  FROM norta_pcp.pallet p
 WHERE p.id_pallet = (SELECT MAX(a.id_pallet) FROM norta_pcp.pallet a
                       WHERE a.id_item_tabela_pcp = :id_item_tabela_pcp
                         AND a.id_pallet < :id_pallet
                         AND a.situacao <> 'E'
                         AND a.origem = 'P'
                         AND (NVL(:pallet_distinto, 0) <> 1 OR a.nome_terminal = :nome_terminal)))";

// The left join keeps the company's row even when no layout matches, leaving ativo_homogeneo null.
const char *const LAYOUT_PALLET = R"(SELECT p.layout_pallet_homogeneo, l.ativo ativo_homogeneo
  FROM norta_pcp.parametros p
  LEFT JOIN norta_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo
 WHERE p.codigo_empresa = :codigo_empresa)";

const char *const SEQUENCIAL_PRODUTO
    = "SELECT SEQUENCIAL_PRODUTO FROM NORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO";

// The commit inside the block makes the pallet visible to other stations at once, and also commits
// whatever the session had pending. The fixed 'I' and 'P' are what BUSCA_PALLET filters on, so the
// new row is found by the next search.
const char *const CRIA_PALLET = R"(BEGIN
  INSERT INTO norta_pcp.pallet
         (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao, codigo_almoxarifado,
          codigo_cliente, id_camara, id_ordem_venda, desmontar_automatico, id_destino_abate, tipo,
          tara_pallet, tara_rack, tara_strech, tara_cantoneira, id_item_tabela_pcp, origem, nome_terminal)
  VALUES (:id_pallet, :sequencial_produto, SYSDATE, TRIM(USER), 'I', :codigo_almoxarifado,
          NULL, NULL, NULL, :desmontar_automatico, NULL, 'N',
          0, 0, 0, 0, :id_item_tabela_pcp, 'P', :nome_terminal);
  COMMIT;
END;)";

// Only an open pallet is closed: of two stations closing the same full pallet, one closes it and
// prints its label.
const char *const CONCLUI_PALLET
    = "UPDATE norta_pcp.pallet SET situacao = 'C' WHERE id_pallet = :id_pallet AND situacao = 'I'";

// Reopens the pallet whatever its state and leaves any newer open pallet alone; BUSCA_PALLET
// orders by number, so the older one comes first.
const char *const REABRE_PALLET = "BEGIN UPDATE norta_pcp.pallet SET situacao = 'I' WHERE id_pallet = :id_pallet; END;";

// Both updates go in one block, so an error in the second also undoes the first and the item is
// not left with neither pallet open.
const char *const REABRE_PALLET_ANTERIOR = R"(BEGIN
  UPDATE norta_pcp.pallet SET situacao = 'E' WHERE id_pallet = :id_pallet;
  UPDATE norta_pcp.pallet SET situacao = 'I' WHERE id_pallet = :id_pallet_anterior;
END;)";

const char *const ALOCA_PALLET = "BEGIN norta_pcp.pkg_pallet.alocar_pallet(:id_pallet, :id_endereco, :id_camara); END;";

const char *const ARQUIVOS = R"(SELECT /*PRG# 4902*/ id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo
  FROM norta_ven.layout_exp
 WHERE id_layout_exp = :id_layout)";

// The order matters: fields are appended to the label's select in the sequence these rows arrive.
const char *const CAMPOS
    = R"(SELECT r.ordem ordem_registro, r.fixo, c.ordem, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome
  FROM norta_ven.layout_exp_registro r
  JOIN norta_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro
 WHERE r.id_layout_exp = :id_layout
 ORDER BY r.ordem, c.ordem)";

} // namespace

namespace ConsultasPallet {

// Full means a saldo of zero or less: a target of 40 boxes with 38 entries gives 2, with 41 gives
// -1.
QString buscaPallet()
{
    return QString::fromUtf8(BUSCA_PALLET);
}
// With 101 closed, 102 marked 'E' and 103 open, the pallet before 103 is 101.
QString buscaPalletAnterior()
{
    return QString::fromUtf8(BUSCA_PALLET_ANTERIOR);
}
QString layoutPallet()
{
    return QString::fromUtf8(LAYOUT_PALLET);
}
QString sequencialProduto()
{
    return QString::fromUtf8(SEQUENCIAL_PRODUTO);
}
QString criaPallet()
{
    return QString::fromUtf8(CRIA_PALLET);
}
QString concluiPallet()
{
    return QString::fromUtf8(CONCLUI_PALLET);
}
QString reabrePallet()
{
    return QString::fromUtf8(REABRE_PALLET);
}
QString reabrePalletAnterior()
{
    return QString::fromUtf8(REABRE_PALLET_ANTERIOR);
}
QString alocaPallet()
{
    return QString::fromUtf8(ALOCA_PALLET);
}
QString arquivos()
{
    return QString::fromUtf8(ARQUIVOS);
}
QString campos()
{
    return QString::fromUtf8(CAMPOS);
}

} // namespace ConsultasPallet
