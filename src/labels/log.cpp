/*
 * Defines the logging category that the label code writes its messages to.
 */
#include "labels/log.h"

Q_LOGGING_CATEGORY(lcEtiquetas, "saida.etiquetas")
