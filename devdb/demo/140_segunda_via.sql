-- Labels printed again in the demo plant: the box label marks a second copy and the station's
-- last label printed again with "2ª VIA", read from the unit's own mark, beside the box number;
-- the original label leaves the place empty. The operator may print up to three second copies of
-- a box (the company's quantidade_segunda_via), with the reasons of 110_estorno.sql.

-- The box label's data statement with the mark as its last column, and the mark's place on the
-- label at both resolutions.
UPDATE norta_ven.layout_exp
   SET sql = $sql$select p.codigo_produto CODIGO_PRODUTO,
       p.descricao DESCRICAO,
       to_char(:PESO_LIQUIDO, 'FM99990.000') PESO_LIQUIDO,
       to_char(:PESO_BRUTO, 'FM99990.000') PESO_BRUTO,
       to_char(:DATA_PRODUCAO, 'DD/MM/YYYY') DATA_PRODUCAO,
       to_char(:DATA_VALIDADE, 'DD/MM/YYYY') DATA_VALIDADE,
       to_char(:NUMERO_LOTE, 'FM9999999990') LOTE,
       :NUMERO_CAIXA NUMERO_CAIXA,
       e.sif SIF,
       (select max(case when l.segunda_via = 1 then '2ª VIA' end)
          from norta_pcp.lote_entrada l
         where l.numero_caixa = :NUMERO_CAIXA) COPIA
  from norta_ven.produto p, norta_fis.empresa e
 where p.sequencial_produto = :SEQUENCIAL_PRODUTO
   and e.codigo_empresa = :CODIGO_EMPRESA$sql$,
       layout_etiqueta = replace(layout_etiqueta, '^XZ', '^FO560,255^A0N,30,30^FD<<COPIA>>^FS' || chr(10) || '^XZ'),
       layout_etiqueta_300dpi = replace(layout_etiqueta_300dpi, '^XZ',
                                        '^FO840,382^A0N,45,45^FD<<COPIA>>^FS' || chr(10) || '^XZ')
 WHERE id_layout_exp = 1 AND layout_etiqueta NOT LIKE '%COPIA%';
