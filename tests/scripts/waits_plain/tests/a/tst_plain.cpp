void f()
{
    QTest::qWait(100);
    // the debounce itself is what is waited for
    QTest::qWait(300);
    QTest::qWait(50); // the hold of the gesture
    QTRY_VERIFY(bDone);
    QTest::qWait(20);
}
