// What the page has kept in IndexedDB (web/saves.js): the records of the store "files" of the
// database "ringside-saves", one per saved file, its name in the documents folder -> its bytes,
// read as text.
'use strict';

async function savedFilesOf(page) {
  return page.evaluate(async () => {
    const files = {};
    const request = (r) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const asText = (value) => {
      if (value == null) return null;
      if (typeof value === 'string') return value;
      if (value instanceof ArrayBuffer || ArrayBuffer.isView(value)) return new TextDecoder().decode(value);
      return null;
    };
    const db = await request(indexedDB.open('ringside-saves'));
    if (db.objectStoreNames.contains('files')) {
      const store = db.transaction('files', 'readonly').objectStore('files');
      const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      keys.forEach((key, i) => {
        const text = asText(values[i]);
        if (/\.json$/.test(String(key)) && text !== null) files[String(key)] = text;
      });
    }
    db.close();
    return files;
  });
}

module.exports = { savedFilesOf };
