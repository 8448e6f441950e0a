// The abstract collection and iterator interfaces that the document's correction list is built
// under. Only what the list actually offers is declared here.
#pragma once

namespace qv {

template <typename T>
class Collection {
  public:
    virtual ~Collection() = default;
    // Adds a copy of `item`; false when there is no memory for it (the collection is unchanged).
    virtual bool add(const T& item) = 0;
    // Whether an item equal to `item` is held.
    virtual bool contains(const T& item) const = 0;
    virtual bool isEmpty() const = 0;
};

template <typename T>
class Iterator {
  public:
    virtual ~Iterator() = default;
    // Whether there is a current item.
    virtual bool more() const = 0;
    // The current item; only while more() holds.
    virtual const T& current() const = 0;
    // Moves to the next item.
    virtual void advance() = 0;
};

}  // namespace qv
