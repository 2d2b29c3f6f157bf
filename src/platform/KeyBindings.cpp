#include "platform/KeyBindings.h"

#include "platform/MenuData.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QKeySequence>

#include <set>

void ReleaseAcceleratorKeys(QsciScintilla& editor, UINT nIDAccelerators) {
    std::set<int> keys;
    for (const AcceleratorData& accel : LoadAcceleratorTable(nIDAccelerators)) {
        const QKeySequence sequence = QKeySequence::fromString(accel.key, QKeySequence::PortableText);
        if (!sequence.isEmpty())
            keys.insert(sequence[0].toCombined());
    }
    for (QsciCommand* command : editor.standardCommands()->commands()) {
        if (keys.count(command->key()))
            command->setKey(0);
        if (keys.count(command->alternateKey()))
            command->setAlternateKey(0);
    }
}
