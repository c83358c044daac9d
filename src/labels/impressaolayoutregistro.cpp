#include "labels/impressaolayoutregistro.h"

#include "labels/execucaoetiqueta.h"
#include "labels/log.h"
#include "platform/rtl/conversoes.h"

#include <QCoreApplication>

bool ImpressaoLayoutRegistro::ImprimeLayoutRegistro(const CabecalhoLayout &layout)
{
    qCWarning(lcEtiquetas) << "layout de registro" << layout.id << "não impresso";
    execucao.MostraMensagemSincronizada(
        QCoreApplication::translate("ImpressaoLayoutRegistro",
                                    "O Layout (%1 - %2) é um layout de registros, que esta versão ainda não imprime. "
                                    "Use um layout ZPL para esta etiqueta.")
            .arg(FloatToStr(layout.id), layout.descricao),
        20, true);
    return false;
}
