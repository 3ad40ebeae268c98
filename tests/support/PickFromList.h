// Picks an entry of a combo box as a user does with the mouse: opens its list, moves to the
// entry and takes it with Return, also when it is the entry already chosen.
#pragma once

#include "tests/support/WaitFor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

inline void pickFromList(QComboBox* box, int index) {
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
    list->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }));
}

} // namespace testsupport
