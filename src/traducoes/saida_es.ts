<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Biblioteca</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>CapturaBalanca</name>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No hay balanzas configuradas. Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>ConfiguracaoLinha</name>
    <message>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>¡Es necesario configurar la especie de movimiento de la producción en los Parámetros de Producción!</translation>
    </message>
    <message>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>¡Es necesario completar el Código de Fábrica en el Registro de Líneas de Producción!</translation>
    </message>
</context>
<context>
    <name>EnvioPacotesGRF</name>
    <message>
        <source>A porta %1 não envia pacotes GRF à impressora. Escolha a porta da impressora em &quot;Porta&quot;.</source>
        <translation>El puerto %1 no envía paquetes GRF a la impresora. Elija el puerto de la impresora en &quot;Porta&quot;.</translation>
    </message>
</context>
<context>
    <name>Estorno</name>
    <message>
        <source> deverá ser estornada pelo Miúdos!</source>
        <translation> deberá ser reversada por Menudencias!</translation>
    </message>
    <message>
        <source> deverá ser estornada pela Desossa!</source>
        <translation> deberá ser reversada por Desosado!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Embutidos!</source>
        <translation> deberá ser reversada por Embutidos!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Industrializados!</source>
        <translation> deberá ser reversada por Industrializados!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Tendal!</source>
        <translation> deberá ser reversada por Tendal!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: Es necesario configurar el permiso de Reversión de Producción para el usuario: en Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Reversión Producción.</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta</source>
        <translation>Reversión de Etiqueta</translation>
    </message>
    <message>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>¡Reversión enviada para aprobación!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>¡Reversión de Etiqueta realizada con éxito!</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>¿Desea reversar el último pesaje?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>¡ATENCIÓN: Es necesario configurar en los parámetros de producción el motivo de la reversión!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>¡ATENCIÓN: No se encontró la última etiqueta para esta Estación de Trabajo o esta O.P.! </translation>
    </message>
    <message>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>¡Operación no permitida! Última etiqueta generada a través de la Pre-Etiqueta. ¡Utilice el botón &quot;Reversión&quot;!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>¡Número de Etiqueta inexistente! [</translation>
    </message>
    <message>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [</source>
        <translation>) se encuentra Inactivo! ¡Cambie el layout del Producto Origen para continuar con la copia! [</translation>
    </message>
    <message>
        <source>A Etiqueta </source>
        <translation>La Etiqueta </translation>
    </message>
    <message>
        <source> já passou pelo Estorno!</source>
        <translation> ya pasó por la Reversión!</translation>
    </message>
    <message>
        <source> já foi Expedida!</source>
        <translation> ya fue Expedida!</translation>
    </message>
    <message>
        <source>Atenção! Essa etiqueta pertence ao Pallet </source>
        <translation>¡Atención! Esta etiqueta pertenece al Pallet </translation>
    </message>
    <message>
        <source> já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation> ya finalizado; si confirma la operación se imprimirá una nueva Etiqueta de Pallet!</translation>
    </message>
</context>
<context>
    <name>FormularioPesquisa</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
</context>
<context>
    <name>GravacaoEtiqueta</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/></source>
        <translation>¡Problemas al generar la Etiqueta Testera! <byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>ImpressaoLayoutEtiqueta</name>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Layout Informado(%1)!</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A caixa %1 foi gravada sem etiqueta. Imprima a etiqueta novamente (&lt;F8&gt; Última Etq).</source>
        <translation><byte value="xd"/><byte value="xd"/>La caja %1 fue grabada sin etiqueta. Imprima la etiqueta nuevamente (&lt;F8&gt; Última Etq).</translation>
    </message>
</context>
<context>
    <name>ImpressaoLayoutRegistro</name>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Layout Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Layout (%1) ! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parámetros: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/></source>
        <translation>¡Error al Imprimir Etiqueta. Verifique Lay-Out de Impresión !<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>ImpressoInconsistencias</name>
    <message>
        <source>Nenhuma impressora instalada. O relatório foi gravado em:<byte value="xd"/></source>
        <translation>Ninguna impresora instalada. El informe se guardó en:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>Interacao</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignorar</translation>
    </message>
</context>
<context>
    <name>LeituraQuadros</name>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
</context>
<context>
    <name>Lotes</name>
    <message>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>¡Lote no registrado en los lotes de producción para este tipo de operación o usuario sin permiso para el mismo!</translation>
    </message>
    <message>
        <source>Lote inválido!</source>
        <translation>¡Lote inválido!</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>¡El usuario &quot;%1&quot; no tiene permiso para cambiar el lote!</translation>
    </message>
    <message>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>¡Lote inexistente o no permitido para el usuario! ¡Verifique si está registrado en los lotes de producción o si el usuario tiene permiso para el mismo!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>¡El lote no puede ser definitivo porque todavía no se localizó la Orden de Producción!</translation>
    </message>
</context>
<context>
    <name>LotesAbate</name>
    <message>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>¡Lote de Faena %1 no informado en la Materia Prima de la OP!</translation>
    </message>
    <message>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>¡Es necesario informar la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>¡Es necesario informar el Lote de Faena y la Cantidad de Piezas!</translation>
    </message>
</context>
<context>
    <name>OrdemProducao</name>
    <message>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>¡Producto cerrado y no existente en otra Orden de Producción!</translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção ativa para o Produto </source>
        <translation>¡No existe Orden de Producción activa para el Producto </translation>
    </message>
    <message>
        <source>A Ordem de Produção escolhida como padrão (</source>
        <translation>La Orden de Producción elegida como estándar (</translation>
    </message>
    <message>
        <source>) está Inativa! </source>
        <translation>) ¡está inactiva! </translation>
    </message>
    <message>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>¡No existe Diseño de Pallet Homogéneo configurado en los parámetros de producción o el mismo está Inactivo!</translation>
    </message>
</context>
<context>
    <name>PainelPreviaEtiqueta</name>
    <message>
        <source>Última etiqueta</source>
        <translation>Última etiqueta</translation>
    </message>
    <message>
        <source>Comandos que a prévia não desenha: %1</source>
        <translation>Comandos que la vista previa no dibuja: %1</translation>
    </message>
</context>
<context>
    <name>Pallet</name>
    <message>
        <source>O Layout (</source>
        <translation>¡El Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Não foi possível escrever na porta %1</source>
        <translation>No fue posible escribir en el puerto %1</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>¡Error al formatear campo del archivo! Verifique el Lay-Out de Exportación : </translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir </source>
        <translation>&lt;F6&gt; Reabrir </translation>
    </message>
    <message>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>¡Atención! ¡No es posible cerrar un pallet cuya producción aún no ha comenzado!</translation>
    </message>
    <message>
        <source>Deseja encerrar o Pallet: </source>
        <translation>¿Desea cerrar el Pallet: </translation>
    </message>
    <message>
        <source> e emitir a etiqueta do mesmo?</source>
        <translation> y emitir su etiqueta?</translation>
    </message>
    <message>
        <source>Deseja reabrir o Pallet: </source>
        <translation>¿Desea reabrir el Pallet: </translation>
    </message>
</context>
<context>
    <name>Perifericos</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El Puerto de Comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.<byte value="xd"/>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡¡Verifique que la Balanza esté encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> ¡La fecha no puede ser posterior a la actual!</translation>
    </message>
    <message>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>Es necesario informar las etiquetas Internas &lt;F3&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção inválida!<byte value="xd"/>Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>¡Orden de Producción inválida!<byte value="xd"/>Verifique si la OP existe y fue iniciada por el control de Producción</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>Es necesario configurar &quot;Días Límite de Producción&quot; en el registro de parámetros de producción, pestaña Pesaje Desosado</translation>
    </message>
    <message>
        <source>Data de Impressão não permitida! <byte value="xd"/>
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>¡Fecha de Impresión no permitida! <byte value="xd"/>
Solo son válidas fechas entre %1 y %2 según el límite de %3 días configurado en los parámetros de producción, pestaña Pesaje Desosado!</translation>
    </message>
    <message>
        <source>Peso Líquido inválido!<byte value="xd"/>Verifique o peso para não ser negativo</source>
        <translation>¡Peso Neto inválido!<byte value="xd"/>Verifique que el peso no sea negativo</translation>
    </message>
    <message>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>¡Es necesario leer la Pre-Etiqueta!</translation>
    </message>
    <message>
        <source>Peso Líquido Inválido<byte value="xd"/>Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Peso Neto Inválido<byte value="xd"/>¡Debe estar entre %1 Kg y %2 Kg!</translation>
    </message>
    <message>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>¡La cantidad de piezas informada está fuera del intervalo configurado en Programación de Producción - Detalles Programación de Producción - Pestaña - Productos a Producir (%1 a %2)!</translation>
    </message>
    <message>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>Es necesario confirmar los Lotes &lt;F3&gt; </translation>
    </message>
</context>
<context>
    <name>PreEtiqueta</name>
    <message>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>¡Atención! ¡El pesaje no está activo! </translation>
    </message>
</context>
<context>
    <name>ProdutoTerminal</name>
    <message>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>¡Código de Barras de Porcionados inválido!</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (</source>
        <translation>La etiqueta pertenece al producto (</translation>
    </message>
    <message>
        <source>), diferente do produto da produção!</source>
        <translation>), ¡diferente del producto de la producción!</translation>
    </message>
    <message>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Producto no localizado. Verifique el código GTIN-13 informado.</translation>
    </message>
    <message>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Producto informado por el proceso de Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>Esta operación cancela todas las etiquetas leídas, ¿desea continuar?</translation>
    </message>
    <message>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>¡No existe OP activa o el usuario no tiene permiso en el turno de la línea de producción! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>¡Es necesario configurar el código EAN en el Registro de Producto!</translation>
    </message>
    <message>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>El Producto informado está bloqueado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>Este terminal está configurado para no usar puerto serial. ¡¡¡Es necesario informar un producto que permita peso estándar!!!</translation>
    </message>
    <message>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>¡Este producto no tiene embalaje! ¡Favor revisar el registro!</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>¡Este Producto no pertenece a la Línea de Producto Carne con Hueso!</translation>
    </message>
    <message>
        <source>Parametro Lote Inválido!<byte value="xd"/>Verifique se a Descrição esta informada no Lote: </source>
        <translation>¡Parámetro Lote Inválido!<byte value="xd"/>Verifique si la Descripción está informada en el Lote: </translation>
    </message>
    <message>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>¡Producto Inexistente en esta Orden de Producción! ¿Desea sustituirla?</translation>
    </message>
    <message>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>¡Orden de Producción no Localizada para la Etiqueta Leída!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Informe o produto que será produzido.</source>
        <translation>¡Operación no permitida!<byte value="xd"/>Informe el producto que se va a producir.</translation>
    </message>
</context>
<context>
    <name>RequisicaoEtiqueta</name>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡El diseño (%1) está inactivo! ¡Cambie el diseño en el Producto Origen para continuar con la copia!</translation>
    </message>
</context>
<context>
    <name>SaidaImpressora</name>
    <message>
        <source>Impressora sem papel</source>
        <translation>Impresora sin papel</translation>
    </message>
    <message>
        <source>Cabeça da impressora aberta</source>
        <translation>Cabezal de la impresora abierto</translation>
    </message>
    <message>
        <source>Impressora em pausa</source>
        <translation>Impresora en pausa</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta </source>
        <translation>Problemas al abrir la conexión con el puerto </translation>
    </message>
    <message>
        <source> da impressora !</source>
        <translation> de la impresora !</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>¡Impresora predeterminada no encontrada !<byte value="xd"/>Si no existe una impresora predeterminada, instale una o imprima directamente en el puerto de la impresora seleccionando por ejemplo el puerto &quot;LPT1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta </source>
        <translation>Problemas al abrir el puerto </translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão </source>
        <translation>Problemas al acceder al archivo de impresión </translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão </source>
        <translation>Problemas al leer el archivo de impresión </translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>¡Problemas al agregar la impresión a la cola de impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; </translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>¡Problemas al transferir los datos de la impresión a la cola de impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; </translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>¡Problemas al programar la impresión en la cola de impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; </translation>
    </message>
</context>
<context>
    <name>SegundaVia</name>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda vía de etiqueta! ¡Verifique los permisos en el registro de empleados!</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Segunda Vía</translation>
    </message>
    <message>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>¡Operación no permitida! ¡Tipo de etiqueta no informado en el registro de Materiales, pestaña General!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de etiqueta inexistente!</translation>
    </message>
    <message>
        <source>A quantidade permitida de 2° Via para etiqueta </source>
        <translation>La cantidad permitida de 2ª vía para la etiqueta </translation>
    </message>
    <message>
        <source> foi atingida. Limite: </source>
        <translation> fue alcanzada. Límite: </translation>
    </message>
    <message>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>¡Usuario sin permiso para reimprimir etiquetas! ¡Verifique los permisos en el registro de Empleados, pestaña &quot;Producción&quot;!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Etiqueta </source>
        <translation>Etiqueta </translation>
    </message>
    <message>
        <source> não localizada !</source>
        <translation> no encontrada !</translation>
    </message>
    <message>
        <source> não localizada/disponível !</source>
        <translation> no encontrada/disponible !</translation>
    </message>
    <message>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>) está inactivo! ¡Cambie el layout del producto de origen para continuar con la copia!</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Indique el número de la etiqueta....</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>Loga o usuário</source>
        <translation>Inicia la sesión del usuario</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Escriba el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraLeitor</name>
    <message>
        <source>Configuração do Leitor</source>
        <translation>Configuración del Lector</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
</context>
<context>
    <name>TF_ControleParadaProducao</name>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Control Parada Producción</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Cerrar sesión en la aplicación</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la Aplicación?</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaConferencia</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancela</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya leída!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>¡Código de barras inválido, debe tener 22 posiciones!</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (</source>
        <translation>La etiqueta pertenece al producto (</translation>
    </message>
    <message>
        <source>), diferente do produto da produção!</source>
        <translation>), distinto del producto de la producción!</translation>
    </message>
    <message>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>¡La etiqueta leída no pertenece a la orden de producción seleccionada!</translation>
    </message>
    <message>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>¡Etiqueta interna no encontrada!</translation>
    </message>
    <message>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( </source>
        <translation>La etiqueta interna ya fue leída en el armado de la caja ( </translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>Esta operación cancela todas las etiquetas leídas, ¿desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>Impresión Etiquetas GRF</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Deseja enviar os arquivos selecionados para a impressora ?</source>
        <translation>¿Desea enviar los archivos seleccionados a la impresora ?</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es Necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Registros Enviados com Sucesso!</source>
        <translation>¡Registros Enviados con Éxito!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Informe la Cantidad de Etiquetas.....</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de </source>
        <translation>La cantidad máxima de etiquetas múltiples no puede exceder el valor de </translation>
    </message>
    <message>
        <source>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>Este parámetro está definido en la pestaña Etiquetas.</translation>
    </message>
    <message>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>¡¡¡Proceso en curso!!!<byte value="xd"/><byte value="xd"/>Aguarde la finalización</translation>
    </message>
    <message>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>¡Informe la cantidad de Etiquetas!</translation>
    </message>
    <message>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Procesando Impresión de Etiquetas...</translation>
    </message>
    <message>
        <source>Processo Cancelado</source>
        <translation>Proceso Cancelado</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <source>Saldo Produção</source>
        <translation>Saldo Producción</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Quantidade Estimada</source>
        <translation>Cantidad Estimada</translation>
    </message>
    <message>
        <source>Produzida</source>
        <translation>Producida</translation>
    </message>
    <message>
        <source>Falta Produzir</source>
        <translation>Falta Producir</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetas</name>
    <message>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oducción</translation>
    </message>
    <message>
        <source>F1-Embutidos</source>
        <translation>F1-Embutidos</translation>
    </message>
    <message>
        <source>Saída da Produção</source>
        <translation>Salida de la Producción</translation>
    </message>
    <message>
        <source>Saldo &amp;Produção</source>
        <translation>Saldo &amp;Producción</translation>
    </message>
    <message>
        <source>Etq. Pallet</source>
        <translation>Etq. Pallet</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Leer Pre-Etiqueta</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Producto</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Última Etq</translation>
    </message>
    <message>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2ª &amp;Copia</translation>
    </message>
    <message>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Anulación</translation>
    </message>
    <message>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Anul. Última</translation>
    </message>
    <message>
        <source>&lt;F7&gt;Repro&amp;cessar</source>
        <translation>&lt;F7&gt;Repro&amp;cesar</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Etiqueta O.P(F7)</source>
        <translation>Etiqueta O.P(F7)</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Busca Producto</translation>
    </message>
    <message>
        <source>&amp;Data Impressão</source>
        <translation>&amp;Fecha Impresión</translation>
    </message>
    <message>
        <source>&amp;Fixar</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Peso Estándar Variable</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Múltiples Etiquetas</translation>
    </message>
    <message>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirma la Impresión de la Etiqueta</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Enciende</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Trazabilidad Piezas</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Confirma (F5)</source>
        <translation>Confirma (F5)</translation>
    </message>
    <message>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Cerrar</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Reabrir</source>
        <translation>&lt;F6&gt;Reabrir</translation>
    </message>
    <message>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Parar</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Minha Estação</source>
        <translation>Mi Estación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <source>Mais Produzido</source>
        <translation>Más Producido</translation>
    </message>
    <message>
        <source>Aguardando pesagem...</source>
        <translation>Esperando pesaje...</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Desosado</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tara</translation>
    </message>
    <message>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <source>Pesagem
Realizada</source>
        <translation>Pesaje
Realizado</translation>
    </message>
    <message>
        <source>Limites de Peso</source>
        <translation>Límites de Peso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>&lt;F5&gt; Confirma</source>
        <translation>&lt;F5&gt; Confirma</translation>
    </message>
    <message>
        <source>Alterar Tara Recipiente</source>
        <translation>Cambiar Tara del Recipiente</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Taras</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Plástico</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Ganchera</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Há etiquetas sendo impressas.<byte value="xd"/>Fechar a tela quando a impressão terminar?</source>
        <translation>Hay etiquetas imprimiéndose.<byte value="xd"/>¿Cerrar la pantalla cuando termine la impresión?</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Impressora padrão não localizada para a porta %1!</source>
        <translation>¡Impresora predeterminada no encontrada para el puerto %1!</translation>
    </message>
    <message>
        <source>Balança desconectada</source>
        <translation>Balanza desconectada</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Volver Lote</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Número Lote</translation>
    </message>
    <message>
        <source>Qtd de peças</source>
        <translation>Cant. de piezas</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lote Abate (F3)</source>
        <translation>Lote Faena (F3)</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <source>Informe o Lote</source>
        <translation>Informe el Lote</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Busca Producto</translation>
    </message>
    <message>
        <source>Alterar Definitivo</source>
        <translation>Cambiar Definitivo</translation>
    </message>
    <message>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>¡Lote inválido o no permitido para el usuario!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>&amp;Executa Pesquisa</source>
        <translation>&amp;Ejecuta Búsqueda</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Nº Série</source>
        <translation>Nº Serie</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>ID Pré-Etiqueta</source>
        <translation>ID Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Motivo do Estorno</source>
        <translation>Motivo de la Reversión</translation>
    </message>
    <message>
        <source>Motivo da 2ª Via</source>
        <translation>Motivo de la 2ª Vía</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>¡Número de Etiqueta inexistente !</translation>
    </message>
    <message>
        <source>Código de produto inválido !</source>
        <translation>¡Código de producto inválido !</translation>
    </message>
    <message>
        <source>Almoxarifado não encontrado !</source>
        <translation>¡Almacén no encontrado !</translation>
    </message>
    <message>
        <source>Peso do produto inválido !</source>
        <translation>¡Peso del producto inválido !</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero !</source>
        <translation>¡El peso del producto debe ser mayor que cero !</translation>
    </message>
    <message>
        <source>Data inválida !</source>
        <translation>¡Fecha inválida !</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada.!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!<byte value="xd"/>Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada!</translation>
    </message>
    <message>
        <source>Última ocorrência: </source>
        <translation>Última ocurrencia: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>ATENCIÓN: No fue posible reversar la última etiqueta producida.<byte value="xd"/>La misma sobrepasó el límite de </translation>
    </message>
    <message>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> segundos parametrizados. Fecha Producción Etiqueta: </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>La Orden de Producción </translation>
    </message>
    <message>
        <source> já foi encerrada.</source>
        <translation> ya fue cerrada.</translation>
    </message>
    <message>
        <source>Produto inválido ou com caixas já expedidas!<byte value="xd"/>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>¡Producto inválido o con cajas ya expedidas!<byte value="xd"/>Si las cajas fueron expedidas, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Etiqueta está Cancelada!</source>
        <translation>¡La Etiqueta está Cancelada!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>¡Es necesario informar el motivo de la Reversión!</translation>
    </message>
    <message>
        <source>O Motivo de Estorno informado(</source>
        <translation>El Motivo de Reversión informado(</translation>
    </message>
    <message>
        <source>) não foi encontrado!</source>
        <translation>) no fue encontrado!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo!</source>
        <translation>¡Es necesario informar el motivo!</translation>
    </message>
    <message>
        <source>O Motivo de 2ª Via informado(</source>
        <translation>El Motivo de 2ª Vía informado(</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasLogin</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>Ningún &quot;Lugar de Producción&quot; registrado para el usuario </translation>
    </message>
    <message>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> ¡Informe el Lugar de Producción en los Parámetros para continuar!</translation>
    </message>
    <message>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>¡Usuario sin permiso para esta operación! </translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>¡No es posible iniciar el pesaje! <byte value="xd"/>No existe Orden de Producción activa para la línea </translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasTara</name>
    <message>
        <source>Informe a Tara...</source>
        <translation>Informe la Tara...</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
</context>
<context>
    <name>TF_LeituraPreEtiqueta</name>
    <message>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Lectura de Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Cantidad de Piezas</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Código no generado en el encajonado (La caja no existe)</translation>
    </message>
    <message>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta aún no fue registrada en el Control de Recolección de Muestras!</translation>
    </message>
    <message>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>¡Operación no permitida! La Pre-Etiqueta pertenece a la OP </translation>
    </message>
    <message>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Código con etiqueta de caja generada (Caja ya utilizada)</translation>
    </message>
    <message>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>La cantidad de piezas no puede ser cero.</translation>
    </message>
    <message>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>La lectura de la Pre-Etiqueta no fue realizada.</translation>
    </message>
    <message>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>La lectura de la etiqueta de cantidad de piezas no fue realizada.</translation>
    </message>
</context>
<context>
    <name>TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <source>Login para Liberação</source>
        <translation>Login para Liberación</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_Pesquisa5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comenzado por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Seleciona todos os registros</source>
        <translation>Selecciona todos los registros</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Desmarca todos os registros</source>
        <translation>Desmarca todos los registros</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Inverte a seleção</source>
        <translation>Invierte la selección</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta de impressão em %1!</source>
        <translation>¡No fue posible guardar el puerto de impresión en %1!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Escriba el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <source>Não foi possível gerar o número da caixa!<byte value="xd"/>Verifique a sequência de números de caixa, os parâmetros de número de etiqueta da empresa e o código de fábrica da linha de produção.</source>
        <translation>¡No fue posible generar el número de la caja!<byte value="xd"/>Verifique la secuencia de números de caja, los parámetros de número de etiqueta de la empresa y el código de fábrica de la línea de producción.</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de %1</source>
        <translation>Etiquetas : 1 de %1</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Etiquetas Impresas: %1 de %2</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta Pallet!</translation>
    </message>
</context>
<context>
    <name>TParametrosEtiquetaList</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout Etiqueta (%1) no localizado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Layout Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 203 dpi del Layout Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 300 dpi del Layout Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 600 dpi del Layout Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención Problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
</context>
<context>
    <name>Tara</name>
    <message>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>¡El valor de la tara no puede ser menor que cero! ¡Verifique en el registro del producto los pesos de los embalajes y las taras registradas!</translation>
    </message>
</context>
<context>
    <name>U_Norta</name>
    <message>
        <source> não existe!</source>
        <translation> ¡no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>ValidacaoEtiqueta</name>
    <message>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad Activada para esta OP!<byte value="xd"/><byte value="xd"/>¡La Cantidad de Piezas informada (%1) superó la cantidad restante posible(%2) en Relación a la Materia Prima que Entró en la Producción!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Es necesario parametrizar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; %1</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>¡Orden de Producción no informada!<byte value="xd"/>¡Es necesario Informarla!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>¡Informe el Lote!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>¡Informe el Producto!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Informe la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>¡Peso inválido!<byte value="xd"/>¡Peso 0(en cero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!<byte value="xd"/>( Mínimo: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: %1 )</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en Pausa!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>¡Operación no permitida! Ya existe un registro de producción manual para este producto %1 y OP %2 !</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>¡Peso inválido!<byte value="xd"/>Debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>¡¡Fecha de Producción(%1) inválida!!<byte value="xd"/>La mayor fecha posible configurada en los parámetros de Materiales (parámetro &quot;Días Futuro Stock&quot;) es %2.<byte value="xd"/>Modifique el parámetro o la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡¡Fecha de Vencimiento(%1) inválida!!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>¡¡¡Rendimiento activado!!!<byte value="xd"/>El producto %1 no tiene &quot;parámetro de rendimiento&quot; registrado.<byte value="xd"/>¡Proceso abortado!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: %1 Kg, Cantidad Producida %2 Kg. Orden de Recepción %3 de %4 ID. Rastreo: %5</translation>
    </message>
</context>
</TS>
