<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Biblioteca</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>CapturaBalanca</name>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! No scales are configured. Please check.</translation>
    </message>
</context>
<context>
    <name>ConfiguracaoLinha</name>
    <message>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>The production movement type must be set in the Production Parameters!</translation>
    </message>
    <message>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>The Plant Code must be filled in the Production Lines register!</translation>
    </message>
</context>
<context>
    <name>EnvioPacotesGRF</name>
    <message>
        <source>A porta %1 não envia pacotes GRF à impressora. Escolha a porta da impressora em &quot;Porta&quot;.</source>
        <translation>The port %1 does not send GRF packages to the printer. Choose the printer port under &quot;Porta&quot;.</translation>
    </message>
</context>
<context>
    <name>Estorno</name>
    <message>
        <source> deverá ser estornada pelo Miúdos!</source>
        <translation> must be reversed by Offal!</translation>
    </message>
    <message>
        <source> deverá ser estornada pela Desossa!</source>
        <translation> must be reversed by Deboning!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Embutidos!</source>
        <translation> must be reversed by Sausages!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Industrializados!</source>
        <translation> must be reversed by Processed Goods!</translation>
    </message>
    <message>
        <source> deverá ser estornada pelo Tendal!</source>
        <translation> must be reversed by Hanging Carcasses!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATTENTION: The Production Reversal permission must be set for the user: in Production Module Parameters -&gt; Permissions tab -&gt; Production Reversal tab.</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta</source>
        <translation>Label Reversal</translation>
    </message>
    <message>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>Reversal sent for approval!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>Label reversed successfully!</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATTENTION: The reversal reason must be set in the production parameters!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATTENTION: No last label was found for this Work Station or this P.O.! </translation>
    </message>
    <message>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>Operation not allowed! The last label was made from a Pre-Label. Use the &quot;Reversal&quot; button!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label Number does not exist!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>Label Number does not exist! [</translation>
    </message>
    <message>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [</source>
        <translation>) is Inactive! Change the layout of the Origin Product to go on with the copy! [</translation>
    </message>
    <message>
        <source>A Etiqueta </source>
        <translation>The Label </translation>
    </message>
    <message>
        <source> já passou pelo Estorno!</source>
        <translation> has already been reversed!</translation>
    </message>
    <message>
        <source> já foi Expedida!</source>
        <translation> has already been Shipped!</translation>
    </message>
    <message>
        <source>Atenção! Essa etiqueta pertence ao Pallet </source>
        <translation>Attention! This label belongs to Pallet </translation>
    </message>
    <message>
        <source> já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>, already finished; if you confirm, a new Pallet Label will be printed!</translation>
    </message>
</context>
<context>
    <name>FormularioPesquisa</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
</context>
<context>
    <name>GravacaoEtiqueta</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/></source>
        <translation>Problems generating the Header Label! <byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>ImpressaoLayoutEtiqueta</name>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A caixa %1 foi gravada sem etiqueta. Imprima a etiqueta novamente (&lt;F8&gt; Última Etq).</source>
        <translation><byte value="xd"/><byte value="xd"/>Box %1 was recorded without a label. Print the label again (&lt;F8&gt; Last Label).</translation>
    </message>
</context>
<context>
    <name>ImpressaoLayoutRegistro</name>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given layout (%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parameters: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/></source>
        <translation>Error printing label. Check the print layout !<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>ImpressoInconsistencias</name>
    <message>
        <source>Nenhuma impressora instalada. O relatório foi gravado em:<byte value="xd"/></source>
        <translation>No printer installed. The report was saved to:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>Interacao</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignore</translation>
    </message>
</context>
<context>
    <name>LeituraQuadros</name>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
</context>
<context>
    <name>Lotes</name>
    <message>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>Lot not registered among the production lots for this type of operation, or user without permission for it!</translation>
    </message>
    <message>
        <source>Lote inválido!</source>
        <translation>Invalid lot!</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>User &quot;%1&quot; is not allowed to change the lot!</translation>
    </message>
    <message>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>Lot does not exist or is not allowed for the user! Check that it is registered among the production lots or that the user has permission for it!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>The lot cannot be made permanent because the Production Order has not been found yet!</translation>
    </message>
</context>
<context>
    <name>LotesAbate</name>
    <message>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>Slaughter Lot %1 is not among the PO&apos;s raw material!</translation>
    </message>
    <message>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>The Number of Pieces must be entered!</translation>
    </message>
    <message>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>The Slaughter Lot and the Number of Pieces must be entered!</translation>
    </message>
</context>
<context>
    <name>OrdemProducao</name>
    <message>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>Product closed and not present in another Production Order!</translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção ativa para o Produto </source>
        <translation>There is no active Production Order for the Product </translation>
    </message>
    <message>
        <source>A Ordem de Produção escolhida como padrão (</source>
        <translation>The Production Order chosen as default (</translation>
    </message>
    <message>
        <source>) está Inativa! </source>
        <translation>) is inactive! </translation>
    </message>
    <message>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>No Homogeneous Pallet Layout is configured in the production parameters, or it is Inactive!</translation>
    </message>
</context>
<context>
    <name>PainelPreviaEtiqueta</name>
    <message>
        <source>Última etiqueta</source>
        <translation>Last label</translation>
    </message>
    <message>
        <source>Comandos que a prévia não desenha: %1</source>
        <translation>Commands the preview does not draw: %1</translation>
    </message>
</context>
<context>
    <name>Pallet</name>
    <message>
        <source>O Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Não foi possível escrever na porta %1</source>
        <translation>Could not write to port %1</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>Error formatting a field of the file! Check the Export Layout : </translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir </source>
        <translation>&lt;F6&gt; Reopen </translation>
    </message>
    <message>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>Attention! A pallet whose production has not started yet cannot be closed!</translation>
    </message>
    <message>
        <source>Deseja encerrar o Pallet: </source>
        <translation>Do you want to close Pallet: </translation>
    </message>
    <message>
        <source> e emitir a etiqueta do mesmo?</source>
        <translation> and print its label?</translation>
    </message>
    <message>
        <source>Deseja reabrir o Pallet: </source>
        <translation>Do you want to reopen Pallet: </translation>
    </message>
</context>
<context>
    <name>Perifericos</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured Communication Port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>Could not open the communication port &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.<byte value="xd"/>Contact technical support!</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the Scale is switched on and connected to the Workstation!!</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> The date cannot be later than today!</translation>
    </message>
    <message>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>The internal labels must be entered &lt;F3&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção inválida!<byte value="xd"/>Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>Invalid Production Order!<byte value="xd"/>Check that the order exists and was started by Production control</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>Item already completed!</translation>
    </message>
    <message>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>&quot;Production Limit Days&quot; must be set in the production parameters, Deboning Weighing tab</translation>
    </message>
    <message>
        <source>Data de Impressão não permitida! <byte value="xd"/>
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>Print date not allowed! <byte value="xd"/>
Only dates between %1 and %2 are valid, by the limit of %3 days set in the production parameters, Deboning Weighing tab!</translation>
    </message>
    <message>
        <source>Peso Líquido inválido!<byte value="xd"/>Verifique o peso para não ser negativo</source>
        <translation>Invalid net weight!<byte value="xd"/>Check that the weight is not negative</translation>
    </message>
    <message>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>The pre-label must be read!</translation>
    </message>
    <message>
        <source>Peso Líquido Inválido<byte value="xd"/>Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Invalid Net Weight<byte value="xd"/>It must be between %1 Kg and %2 Kg!</translation>
    </message>
    <message>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>The number of pieces entered is outside the range set in Production Scheduling - Production Scheduling Details - Tab - Products to Produce (%1 to %2)!</translation>
    </message>
    <message>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>The Lots must be confirmed &lt;F3&gt; </translation>
    </message>
</context>
<context>
    <name>PreEtiqueta</name>
    <message>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>Attention! Weighing is not active! </translation>
    </message>
</context>
<context>
    <name>ProdutoTerminal</name>
    <message>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>Invalid portioned-product barcode!</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (</source>
        <translation>The label belongs to product (</translation>
    </message>
    <message>
        <source>), diferente do produto da produção!</source>
        <translation>), not the product being produced!</translation>
    </message>
    <message>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Product not found. Check the GTIN-13 code entered.</translation>
    </message>
    <message>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Product given by the Pre-Label process</translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>This operation cancels every label read; continue?</translation>
    </message>
    <message>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>There is no active production order or the user has no permission in the production line&apos;s shift! Please check!</translation>
    </message>
    <message>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>The EAN code must be configured in the Product Register!</translation>
    </message>
    <message>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>The product entered is blocked. Check!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>This terminal is configured not to use a serial port. A product that allows standard weight must be entered!!!</translation>
    </message>
    <message>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>This product has no packaging! Please review its register!</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>This product does not belong to the Bone-in Meat product line!</translation>
    </message>
    <message>
        <source>Parametro Lote Inválido!<byte value="xd"/>Verifique se a Descrição esta informada no Lote: </source>
        <translation>Invalid Lot Parameter!<byte value="xd"/>Check that the Description is given in Lot: </translation>
    </message>
    <message>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>Product not in this Production Order! Replace the order?</translation>
    </message>
    <message>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>Production Order not found for the label read!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Informe o produto que será produzido.</source>
        <translation>Operation not allowed!<byte value="xd"/>Enter the product to be produced.</translation>
    </message>
</context>
<context>
    <name>RequisicaoEtiqueta</name>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout on the Origin Product to go on with the copy!</translation>
    </message>
</context>
<context>
    <name>SaidaImpressora</name>
    <message>
        <source>Impressora sem papel</source>
        <translation>Printer out of paper</translation>
    </message>
    <message>
        <source>Cabeça da impressora aberta</source>
        <translation>Printer head open</translation>
    </message>
    <message>
        <source>Impressora em pausa</source>
        <translation>Printer paused</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta </source>
        <translation>Problems opening the connection to port </translation>
    </message>
    <message>
        <source> da impressora !</source>
        <translation> of the printer !</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>Default printer not found !<byte value="xd"/>If there is no default printer, install one or print directly to the printer port, choosing for example the port &quot;LPT1&quot;!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta </source>
        <translation>Problems opening port </translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer !</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão </source>
        <translation>Problems accessing the print file </translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão </source>
        <translation>Problems reading the print file </translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>Problems adding the print to the print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; </translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>Problems transferring the print data to the print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; </translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; </source>
        <translation>Problems scheduling the print in the print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; </translation>
    </message>
</context>
<context>
    <name>SegundaVia</name>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User not allowed to print a second copy of a label! Check the permissions in the employee record!</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Second Copy</translation>
    </message>
    <message>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>Operation not allowed! Label type not set in the Materials record, General tab!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label number does not exist!</translation>
    </message>
    <message>
        <source>A quantidade permitida de 2° Via para etiqueta </source>
        <translation>The allowed number of second copies for label </translation>
    </message>
    <message>
        <source> foi atingida. Limite: </source>
        <translation> has been reached. Limit: </translation>
    </message>
    <message>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>User not allowed to reprint labels! Check the permissions in the Employees record, &quot;Production&quot; tab!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <source>Etiqueta </source>
        <translation>Label </translation>
    </message>
    <message>
        <source> não localizada !</source>
        <translation> not found !</translation>
    </message>
    <message>
        <source> não localizada/disponível !</source>
        <translation> not found/available !</translation>
    </message>
    <message>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>) is inactive! Change the layout of the source product to go on with the copy!</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the label number....</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>Loga o usuário</source>
        <translation>Logs the user in</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the User name and Password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraLeitor</name>
    <message>
        <source>Configuração do Leitor</source>
        <translation>Reader Set-up</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
</context>
<context>
    <name>TF_ControleParadaProducao</name>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Production Stoppage Control</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Log off the application</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>ATTENTION! There is no active Production Order.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>Error inserting the Stoppage!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>ATTENTION! The reason for the stoppage is required!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stoppage!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the Application?</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaConferencia</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancel</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already read!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>Invalid barcode, it must have 22 characters!</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (</source>
        <translation>The label belongs to product (</translation>
    </message>
    <message>
        <source>), diferente do produto da produção!</source>
        <translation>), not the product being produced!</translation>
    </message>
    <message>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>The label read does not belong to the selected production order!</translation>
    </message>
    <message>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>Internal label not found!</translation>
    </message>
    <message>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( </source>
        <translation>The internal label was already read when box ( </translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>This cancels every label read. Continue?</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>GRF Label Printing</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Deseja enviar os arquivos selecionados para a impressora ?</source>
        <translation>Send the selected files to the printer ?</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Registros Enviados com Sucesso!</source>
        <translation>Records Sent Successfully!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Enter the Number of Labels.....</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de </source>
        <translation>The maximum number of multiple labels cannot exceed </translation>
    </message>
    <message>
        <source>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>This parameter is set on the Labels tab.</translation>
    </message>
    <message>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>Process in progress !!!<byte value="xd"/><byte value="xd"/>Wait for it to finish</translation>
    </message>
    <message>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>Enter the number of labels!</translation>
    </message>
    <message>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Printing Labels...</translation>
    </message>
    <message>
        <source>Processo Cancelado</source>
        <translation>Process Cancelled</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <source>Saldo Produção</source>
        <translation>Production Balance</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Quantidade Estimada</source>
        <translation>Estimated Quantity</translation>
    </message>
    <message>
        <source>Produzida</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Falta Produzir</source>
        <translation>Left to Produce</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetas</name>
    <message>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oduction</translation>
    </message>
    <message>
        <source>F1-Embutidos</source>
        <translation>F1-Sausages</translation>
    </message>
    <message>
        <source>Saída da Produção</source>
        <translation>Production Output</translation>
    </message>
    <message>
        <source>Saldo &amp;Produção</source>
        <translation>&amp;Production Balance</translation>
    </message>
    <message>
        <source>Etq. Pallet</source>
        <translation>Pallet Label</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Read Pre-Label</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Product</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Last Label</translation>
    </message>
    <message>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;&amp;Reprint</translation>
    </message>
    <message>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reversal</translation>
    </message>
    <message>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Rev. Last</translation>
    </message>
    <message>
        <source>&lt;F7&gt;Repro&amp;cessar</source>
        <translation>&lt;F7&gt;Repro&amp;cess</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Etiqueta O.P(F7)</source>
        <translation>P.O. Label(F7)</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Search Product</translation>
    </message>
    <message>
        <source>&amp;Data Impressão</source>
        <translation>Print &amp;Date</translation>
    </message>
    <message>
        <source>&amp;Fixar</source>
        <translation>&amp;Fix</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Variable Standard Weight</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Multiple Labels</translation>
    </message>
    <message>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirm Label Printing</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Piece Traceability</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Confirma (F5)</source>
        <translation>Confirm (F5)</translation>
    </message>
    <message>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Close</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Reabrir</source>
        <translation>&lt;F6&gt;Reopen</translation>
    </message>
    <message>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Stop</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Minha Estação</source>
        <translation>My Station</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>Mais Produzido</source>
        <translation>Most Produced</translation>
    </message>
    <message>
        <source>Aguardando pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Carcass Rail</translation>
    </message>
    <message>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tare</translation>
    </message>
    <message>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <source>Pesagem
Realizada</source>
        <translation>Weighing
Done</translation>
    </message>
    <message>
        <source>Limites de Peso</source>
        <translation>Weight Limits</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>&lt;F5&gt; Confirma</source>
        <translation>&lt;F5&gt; Confirm</translation>
    </message>
    <message>
        <source>Alterar Tara Recipiente</source>
        <translation>Change Container Tare</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Tares</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Plástico</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Há etiquetas sendo impressas.<byte value="xd"/>Fechar a tela quando a impressão terminar?</source>
        <translation>Labels are being printed.<byte value="xd"/>Close the screen when printing ends?</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Impressora padrão não localizada para a porta %1!</source>
        <translation>Default printer not found for port %1!</translation>
    </message>
    <message>
        <source>Balança desconectada</source>
        <translation>Scale disconnected</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Back to Lot</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <source>Qtd de peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Lote Abate (F3)</source>
        <translation>Slaughter Lot (F3)</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <source>Informe o Lote</source>
        <translation>Enter the Lot</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Search Product</translation>
    </message>
    <message>
        <source>Alterar Definitivo</source>
        <translation>Change Permanently</translation>
    </message>
    <message>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>Lot invalid or not allowed for the user!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Set up</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>&amp;Executa Pesquisa</source>
        <translation>&amp;Run Search</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Nº Série</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>ID Pré-Etiqueta</source>
        <translation>Pre-Label ID</translation>
    </message>
    <message>
        <source>Motivo do Estorno</source>
        <translation>Reversal Reason</translation>
    </message>
    <message>
        <source>Motivo da 2ª Via</source>
        <translation>2nd Copy Reason</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>Label Number does not exist !</translation>
    </message>
    <message>
        <source>Código de produto inválido !</source>
        <translation>Invalid product code !</translation>
    </message>
    <message>
        <source>Almoxarifado não encontrado !</source>
        <translation>Warehouse not found !</translation>
    </message>
    <message>
        <source>Peso do produto inválido !</source>
        <translation>Invalid product weight !</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero !</source>
        <translation>Product weight must be greater than zero !</translation>
    </message>
    <message>
        <source>Data inválida !</source>
        <translation>Invalid date !</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>Pre-label has no related production.!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Label Number does not exist or already shipped!<byte value="xd"/>If the label was shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>Pre-label has no related production!</translation>
    </message>
    <message>
        <source>Última ocorrência: </source>
        <translation>Last occurrence: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>ATTENTION: The last label produced could not be reversed.<byte value="xd"/>It went past the limit of </translation>
    </message>
    <message>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> seconds set. Label Production Date: </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>Production Order </translation>
    </message>
    <message>
        <source> já foi encerrada.</source>
        <translation> has already been closed.</translation>
    </message>
    <message>
        <source>Produto inválido ou com caixas já expedidas!<byte value="xd"/>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>Invalid product or boxes already shipped!<byte value="xd"/>If the boxes were shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Etiqueta está Cancelada!</source>
        <translation>Label is Cancelled!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>The Reversal reason must be given!</translation>
    </message>
    <message>
        <source>O Motivo de Estorno informado(</source>
        <translation>The Reversal Reason given(</translation>
    </message>
    <message>
        <source>) não foi encontrado!</source>
        <translation>) was not found!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo!</source>
        <translation>The reason must be given!</translation>
    </message>
    <message>
        <source>O Motivo de 2ª Via informado(</source>
        <translation>The 2nd Copy Reason given(</translation>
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
        <translation>Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>No &quot;Production Site&quot; registered for the user </translation>
    </message>
    <message>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> Set the Production Site in the Parameters to continue!</translation>
    </message>
    <message>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>The User has no permission for this operation! </translation>
    </message>
    <message>
        <source>Não é possível iniciar a pesagem! <byte value="xd"/>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>Weighing cannot start! <byte value="xd"/>There is no active Production Order for the line </translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Enter the Tare...</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
</context>
<context>
    <name>TF_LeituraPreEtiqueta</name>
    <message>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Pre-Label Reading</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Label</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Piece Quantity</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Code not generated by the boxing (Box does not exist)</translation>
    </message>
    <message>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>Operation not allowed! This label has not yet been recorded in the Sample Collection Control!</translation>
    </message>
    <message>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>Operation not allowed! The pre-label belongs to production order </translation>
    </message>
    <message>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Code with a box label already generated (Box already used)</translation>
    </message>
    <message>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>The piece quantity cannot be zero.</translation>
    </message>
    <message>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>The pre-label has not been read.</translation>
    </message>
    <message>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>The piece-quantity label has not been read.</translation>
    </message>
</context>
<context>
    <name>TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <source>Login para Liberação</source>
        <translation>Login for Release</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Seleciona todos os registros</source>
        <translation>Selects all records</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desmarca todos os registros</source>
        <translation>Unselects all records</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Inverte a seleção</source>
        <translation>Inverts the selection</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta de impressão em %1!</source>
        <translation>Could not save the printer port in %1!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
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
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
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
        <translation>Type the user name and the password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TGeraEtiquetaTesteira</name>
    <message>
        <source>Não foi possível gerar o número da caixa!<byte value="xd"/>Verifique a sequência de números de caixa, os parâmetros de número de etiqueta da empresa e o código de fábrica da linha de produção.</source>
        <translation>The box number could not be generated!<byte value="xd"/>Check the box number sequence, the company&apos;s label number parameters and the production line&apos;s factory code.</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de %1</source>
        <translation>Labels : 1 of %1</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Labels Printed: %1 of %2</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the Pallet Label!</translation>
    </message>
</context>
<context>
    <name>TParametrosEtiquetaList</name>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 203 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 300 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 600 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) is not provided for by the Printing Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention Problems with parameter %1 with value %2 and data type %3</translation>
    </message>
</context>
<context>
    <name>Tara</name>
    <message>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>The tare cannot be less than zero! Check the packaging weights and tares in the product register!</translation>
    </message>
</context>
<context>
    <name>U_Norta</name>
    <message>
        <source> não existe!</source>
        <translation> does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>ValidacaoEtiqueta</name>
    <message>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability Enabled for this PO!<byte value="xd"/><byte value="xd"/>The Number of Pieces entered (%1) exceeded the remaining possible quantity(%2) in Relation to the Raw Material that Entered Production!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The Factory Code must be set up in the Production Lines Register! Line code =&gt; %1</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>Production Order not entered!<byte value="xd"/>It must be Entered!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>Enter the Lot!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>Enter the Product!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the Number of Pieces!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>Invalid weight!<byte value="xd"/>Weight 0(zero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>Quantity below the minimum required for each box!<byte value="xd"/>( Minimum: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: %1 )</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>Item Paused!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>Item already completed!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>Operation not allowed! Manual production was already entered for this product %1 and PO %2 !</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>Invalid weight!<byte value="xd"/>It must be between %1 and %2</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Invalid Production Date(%1)!!<byte value="xd"/>The latest date allowed by the Materials parameters (parameter &quot;Future Stock Days&quot;) is %2.<byte value="xd"/>Change the parameter or the production date in the Production Order.</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Invalid Expiry Date(%1)!!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production Order not Started by Production Control!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>Yield enabled!!!<byte value="xd"/>Product %1 has no &quot;yield parameter&quot; registered.<byte value="xd"/>Process aborted!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Insufficient balance to produce! Quantity received: %1 Kg, Quantity Produced %2 Kg. Receiving Order %3 of %4 Trace ID: %5</translation>
    </message>
</context>
</TS>
