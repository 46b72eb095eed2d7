// The game's documents. It reads and writes them in memory; each write then goes to IndexedDB, encrypted with a key
// that the browser keeps and lets no script read.

const SHELF = 'documents';
const KEY = '.key', DEVICE_ID = 'device.id';
const CIPHER = 'AES-GCM';

const randomBytes = count => crypto.getRandomValues(new Uint8Array(count));

const outcomeOf = request => new Promise((resolve, reject) => {
  request.onsuccess = () => resolve(request.result);
  request.onerror = () => reject(request.error);
});

class Vault {
  static async open(name) {
    const opening = indexedDB.open(name);
    opening.onupgradeneeded = () => opening.result.createObjectStore(SHELF);
    const vault = new Vault();
    vault.#database = await outcomeOf(opening);

    const fresh = await crypto.subtle.generateKey({ name: CIPHER, length: 256 }, false, ['encrypt', 'decrypt']);
    // In one transaction, so that two pages that start at once agree on a key.
    const shelf = vault.#shelf('readwrite');
    vault.#key = await outcomeOf(shelf.get(KEY));
    if (!vault.#key) await outcomeOf(shelf.add(vault.#key = fresh, KEY));
    return vault;
  }

  #database;
  #key;

  async readAll() {
    const documents = new Map();
    for (const name of await outcomeOf(this.#shelf().getAllKeys())) {
      if (name === KEY) continue;
      try {
        const { iv, sealed } = await outcomeOf(this.#shelf().get(name));
        documents.set(name, new Uint8Array(await crypto.subtle.decrypt({ name: CIPHER, iv }, this.#key, sealed)));
      } catch {
        console.warn(`the stored ${name} cannot be read`);
      }
    }
    return documents;
  }

  /** Without bytes, it erases. */
  async write(name, bytes) {
    if (!bytes) return outcomeOf(this.#shelf('readwrite').delete(name));
    const iv = randomBytes(12);
    const sealed = await crypto.subtle.encrypt({ name: CIPHER, iv }, this.#key, bytes);
    return outcomeOf(this.#shelf('readwrite').put({ iv, sealed }, name));
  }

  #shelf(mode) {
    return this.#database.transaction(SHELF, mode).objectStore(SHELF);
  }
}

class Store {
  #documents;
  #vault;
  #writes = Promise.resolve();

  constructor(documents, vault) {
    this.#documents = documents;
    this.#vault = vault;
  }

  read(name) {
    return this.#documents.get(name);
  }

  write(name, bytes) {
    const copy = bytes?.slice();
    this.#documents.set(name, copy);
    this.#writes = this.#writes.then(() => this.#vault?.write(name, copy))
      .catch(error => console.error(`cannot write ${name}: ${error.message}`));
  }

  setAside(name) {
    const aside = `${name}.damaged.${Date.now()}`;
    this.write(aside, this.read(name));
    this.write(name, undefined);
    return aside;
  }

  deviceId() {
    if (!this.read(DEVICE_ID)) this.write(DEVICE_ID, randomBytes(16));
    return Array.from(this.read(DEVICE_ID), byte => byte.toString(16).padStart(2, '0')).join('');
  }
}

/** Where the browser has no storage or no encryption for this page, nothing outlives it: the portal has the login. */
export async function openStore(name) {
  try {
    const vault = await Vault.open(name);
    return new Store(await vault.readAll(), vault);
  } catch (error) {
    console.warn(`nothing will be stored: ${error.message}`);
    return new Store(new Map());
  }
}
