/*
 * Runs an event loop on its own thread and passes work to the worker living there as queued calls.
 * The constructor waits until the worker and loop pointers are set, so post can be used as soon as
 * it returns.
 */
#include "core/net/socket_thread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <future>

namespace net {

SocketThread::SocketThread(SocketWorker::Events events)
{
    std::promise<void> started;
    std::future<void> ready = started.get_future();
    m_thread = std::thread([this, events = std::move(events), &started]() mutable { run(std::move(events), started); });
    ready.wait();
}

SocketThread::~SocketThread()
{
    // Queued behind the work already posted, so that work runs before the loop quits.
    QMetaObject::invokeMethod(m_loop, [loop = m_loop] { loop->quit(); }, Qt::QueuedConnection);
    m_thread.join();
}

void SocketThread::run(SocketWorker::Events events, std::promise<void>& started)
{
    QThread::currentThread()->setObjectName(QStringLiteral("game-socket"));
    QEventLoop loop;
    // Declared after the loop, so it is destroyed first, on this thread.
    SocketWorker worker(std::move(events));
    m_worker = &worker;
    m_loop = &loop;
    started.set_value();
    loop.exec();
}

void SocketThread::post(std::function<void(SocketWorker&)> work)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, work = std::move(work)] { work(*worker); }, Qt::QueuedConnection);
}

} // namespace net
