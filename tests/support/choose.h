#pragma once
// A user's choice in a list: the entry selected and the list's activated signal, as a click
// on the entry gives them (code setting the index alone emits no activated).

#include <QComboBox>

namespace orpa::test {

inline void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

}  // namespace orpa::test
